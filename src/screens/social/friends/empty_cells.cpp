// The headings that the ally panel lists for friends and for guild members. They bind no data.

#include "ui/lists/scroll_cell.h"

namespace {

class XFriends final : public FixedLine {};
class XGuildMembers final : public FixedLine {};

}  // namespace

REGISTER_COMPONENT(XFriends);
REGISTER_COMPONENT(XGuildMembers);
