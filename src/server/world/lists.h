#pragma once

#include <algorithm>
#include <functional>

// Lookups in the repeated fields of records. A key is an accessor such as &Msg::Item::id.
namespace Server {

// The first row with this value; none when there is no such row. It is valid until the list changes.
template <class List, class Key, class Value>
auto* FindBy(List& list, Key key, const Value& value) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](auto& row) { return std::invoke(key, row) == value; });
    return found == list.end() ? nullptr : &*found;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The rest keeps its order, as it does in the client's copy.
template <class List, class Predicate>
void EraseIf(List& list, Predicate predicate) {
    list.erase(std::remove_if(list.begin(), list.end(), predicate), list.end());
}

template <class List, class Key, class Value>
void EraseBy(List& list, Key key, Value value) {
    EraseIf(list, [&](const auto& row) { return std::invoke(key, row) == value; });
}

}  // namespace Server
