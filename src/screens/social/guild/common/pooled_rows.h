#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "framework/resources/game_obj_pool.h"

// The rows that a page has taken from the pool, in the order taken. A row that leaves the list goes back to the pool.
template <class Row>
class PooledRows {
public:
    explicit PooledRows(std::string_view templatePath) : mTemplatePath(templatePath) {}

    // The row becomes the parent's last child. It still shows what its last user left.
    Row& Add(Node& parent) {
        const Ref<Row> row = GameObjPool::instance()->Pool<Row>(mTemplatePath, &parent);
        row->GetNode().SetLocalScale(1);
        return *mRows.emplace_back(row);
    }

    // Makes the first row the last, in the list and under its parent.
    Row& RecycleOldest() {
        std::rotate(mRows.begin(), mRows.begin() + 1, mRows.end());
        mRows.back()->GetNode().SetAsLastSibling();
        return *mRows.back();
    }

    template <class Test>
    void RemoveIf(Test isToGo) {
        std::erase_if(mRows, [&](const Ref<Row>& row) {
            if (!isToGo(*row)) return false;
            GameObjPool::instance()->Push(row);
            return true;
        });
    }

    void Clear() {
        RemoveIf([](const Row&) { return true; });
    }

    bool IsEmpty() const { return mRows.empty(); }
    int Count() const { return static_cast<int>(mRows.size()); }
    auto begin() const { return mRows.begin(); }
    auto end() const { return mRows.end(); }

private:
    std::string_view mTemplatePath;
    std::vector<Ref<Row>> mRows;
};
