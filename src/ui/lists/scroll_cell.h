#pragma once

#include <any>

#include "engine/engine.h"

// What a component on the root of a list line implements. A line keeps no data of the list: it looks its own up each
// time it is bound.
class IScrollCell {
public:
    // The line now shows this index of the whole list.
    virtual void ScrollCellIndex(int index) = 0;
    // In place of the index, in a list that was given objects to fill.
    virtual void ScrollCellContent(const std::any&) {}
    // It goes back to its pool.
    virtual void ScrollCellReturn() {}
    // Its page has become the current one.
    virtual void OnPageExchange(int /*pageIndex*/) {}

protected:
    ~IScrollCell() = default;
};

// For a line that shows no data, such as a separator.
class FixedLine : public Component, public IScrollCell {
public:
    void ScrollCellIndex(int) override {}
};
