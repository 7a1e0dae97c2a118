// Test surroundings of the editor screens: a scratch directory as drive C: and ProgramDir, the
// frame as start-up leaves it, a headless console that keeps the screen at every key wait, and
// fresh settings, menus and input mask.
#pragma once

#include "../frame/frame_fixture.h"
#include "frame/inputmask.h"
#include "frame/keys.h"
#include "frame/popup.h"
#include "platform/dos/drives.h"
#include "platform/dos/init.h"
#include "setup/editor_menu.h"
#include "setup/settings.h"

namespace editortest {

class EditorTest : public frametest::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        dos::MapDrive('C', dir.string());
        frame::F().ProgramDir = "C:\\";
        frame::F().ProgramName = "KATALOG";
        for (auto& v : setup::S().GeneralSettings) v.clear();
    }
    void TearDown() override {
        dos::Reset();
        FrameTest::TearDown();
    }
    // Queues keys: ordinary characters one each, extended keys in DOS form.
    void Type(const std::string& keys) { con->Keys(keys); }
    void Press(const std::string& key, int times = 1) {
        for (int i = 0; i < times; ++i) con->Key(key);
    }
    bool AllKeysUsed() const { return con->pending().empty(); }
    int Shown() const { return frame::Mask().FormsShown; }
    // True when some screen shown at a key wait held text.
    bool EverShown(const std::string& text) const { return con->Showed(text); }
};

}  // namespace editortest
