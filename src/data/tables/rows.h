#pragma once

#include <memory>

#include "messages/config.pb.h"

// A row of a table. It shares ownership of its whole table, so it stays valid after an update has replaced that table.
template <class Table>
using TableRow = std::shared_ptr<const typename Table::Record>;

using BattleRow = TableRow<Config::battle>;
using CampaignRow = TableRow<Config::campaign>;
using ChestRow = TableRow<Config::chest>;
using EventGoodRow = TableRow<Config::event_goods>;
using EventShopRow = TableRow<Config::event_shops>;
using ItemRow = TableRow<Config::item>;
using LootsRow = TableRow<Config::loots>;
using SkillRow = TableRow<Config::skill>;
