#pragma once

#include <string>

#include "ui/text/texts.h"

// The on-screen console: a tab at the screen's edge that opens a panel of the log's lines. It hides itself unless
// XDebug::EnableModel is on when the canvas is made.
class LogUI final : public Component {
public:
    static inline Ref<LogUI> mInstance;

    void AddLog(const std::string& line);
    void ClearLogOut();

    void ListFields(Fields& fields) override;

private:
    void OnCreated() override;

    void Toggle();
    void PlaceTab();
    void EventGameManager();
    void TestEvent1();
    void TestEvent2();

    Ref<Button> mOpenBtn;
    Ref<Node> mOpenRect;
    Vec2 mOldPos{0};  // The tab's place as laid out, beside the open panel.
    Ref<Node> mLogUI;
    Ref<Texts> mLogOutLabel;
    Ref<Button> mBtnGameManager;
    Ref<Node> mTestEvent;
    bool mIsOpen = false;
};
