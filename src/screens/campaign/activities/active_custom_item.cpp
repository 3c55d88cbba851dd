/*
 * Registers the grid cell and its list line; the line logs an error when it has no RecyclingList
 * among its parents, and binding it to an index only writes a log message.
 */
#include "screens/campaign/activities/active_custom_item.h"

#include "framework/debug/xdebug.h"

REGISTER_COMPONENT(ActiveCustomItem);
REGISTER_COMPONENT(XItemLine_ActiveCustonItem);

void XActiveCustomItemLine_Base::BaseStart() const {
    if (!GetNode().GetInParents<RecyclingList>()) XDebug::LogError("mScrollRect == null");
}

void XItemLine_ActiveCustonItem::_Do_ScrollCellIndex(int index) {
    XDebug::LogWarningFormat("DO CELL {0}", index);
}
