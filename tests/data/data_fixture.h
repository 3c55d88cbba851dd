#pragma once

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include "data/cfg_mgr.h"
#include "engine/core/per_run.h"
#include "engine/platform/storage.h"
#include "support/error_log.h"
#include "support/temp_folder.h"

// A message from protobuf's text format.
template <class Message>
Message FromText(const std::string& text) {
    Message message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
}

// A client that has nothing but its tables and an empty private folder.
class DataTest : public testing::Test {
protected:
    DataTest() { Restart(); }
    ~DataTest() override { Engine::PerRunBase::ResetAll(); }

    void Restart() {
        Engine::PerRunBase::ResetAll();
        Engine::SetPrivateFolder(mFolder.Path());
        CfgMgr::SupplyTranslator();
    }

    // Replaces a table as an update from the server does.
    template <class Table>
    static void Download(const std::string& text) {
        const std::string_view name = CfgMgr::TableNames[Table::descriptor()->index()];
        ASSERT_TRUE(CfgMgr::SaveTable(name, FromText<Table>(text).SerializeAsString()));
        CfgMgr::ReloadTable(name);
    }

    TempFolder mFolder;
    ErrorLog mErrors;
};
