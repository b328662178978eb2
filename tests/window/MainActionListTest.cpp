/*
 * Pins the window's action list in its order, with each action's name, stored shortcut, the key
 * texts that value yields and its command. It also checks that no key text comes from two actions
 * and that only Redo has an alternate key. Remove Selected must use kRemoveSelectedShortcut, and
 * the captions are those the linked menu items show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tracks/PlaylistEditor.h"
#include "window/KeyTexts.h"
#include "window/MainActionList.h"

namespace {

using Keys = std::vector<std::string>;

// Every action of the window in the order of the action list: its stored shortcut as it always
// was, the keys that run it, and the command it runs.
TEST(MainActionListTest, EveryStoredShortcutNamesItsKeysAndItsCommand) {
  struct Row {
    const char* name;
    StoredShortcut stored;
    Keys keys;
    MainCommand command;
  };
  // The stored numbers are compared as they are. A stored 0 yields no key texts, and one value can
  // yield two texts, as the Return and Keypad Enter pairs show.
  const std::vector<Row> table = {
      {"actUpdateTag", 32819, {"Alt+3"}, MainCommand::UpdateTag},
      {"actSelectAll", 16449, {"Ctrl+A"}, MainCommand::SelectAll},
      {"actInvertSelection", 16457, {"Ctrl+I"}, MainCommand::InvertSelection},
      {"actAppendItem", 16397, {"Ctrl+Return", "Ctrl+Keypad Enter"}, MainCommand::AppendItem},
      {"actAddItem", 8205, {"Shift+Return", "Shift+Keypad Enter"}, MainCommand::AddItem},
      {"actView1", 16454, {"Ctrl+F"}, MainCommand::View1},
      {"actView2", 16460, {"Ctrl+L"}, MainCommand::View2},
      {"actGroup", 32839, {"Alt+G"}, MainCommand::Group},
      {"actRemoveSel", 46, {"Del"}, MainCommand::RemoveSel},
      {"actRemoveAll", 24622, {"Ctrl+Shift+Del"}, MainCommand::RemoveAll},
      {"actRemoveMiss", 32814, {"Alt+Del"}, MainCommand::RemoveMiss},
      {"actCrop", 16430, {"Ctrl+Del"}, MainCommand::Crop},
      {"actSave", 16467, {"Ctrl+S"}, MainCommand::Save},
      {"actOpen", 16463, {"Ctrl+O"}, MainCommand::Open},
      {"actNew", 16462, {"Ctrl+N"}, MainCommand::New},
      {"actEdit", 16464, {"Ctrl+P"}, MainCommand::Edit},
      {"actMoveUp", 32806, {"Alt+Up"}, MainCommand::MoveUp},
      {"actMoveDown", 32808, {"Alt+Down"}, MainCommand::MoveDown},
      {"actMoveTop", 32804, {"Alt+Home"}, MainCommand::MoveTop},
      {"actMoveBottom", 32803, {"Alt+End"}, MainCommand::MoveBottom},
      {"actEditTrackName", 16453, {"Ctrl+E"}, MainCommand::EditTrackName},
      {"actCreateMP3Comp", 16451, {"Ctrl+C"}, MainCommand::CreateMP3Comp},
      {"actExport", 16472, {"Ctrl+X"}, MainCommand::Export},
      {"actRandomizeOrder", 16466, {"Ctrl+R"}, MainCommand::RandomizeOrder},
      {"actReverseOrder", 16470, {"Ctrl+V"}, MainCommand::ReverseOrder},
      {"actVolUp", 16422, {"Ctrl+Up"}, MainCommand::VolUp},
      {"actVolDown", 16424, {"Ctrl+Down"}, MainCommand::VolDown},
      {"actMute", 16461, {"Ctrl+M"}, MainCommand::Mute},
      {"actPlay", 0, {}, MainCommand::Play},
      {"actStop", 0, {}, MainCommand::Stop},
      {"actPause", 0, {}, MainCommand::Pause},
      {"actNext", 0, {}, MainCommand::Next},
      {"actPrevious", 0, {}, MainCommand::Previous},
      {"actRepeat", 32850, {"Alt+R"}, MainCommand::Repeat},
      {"actShuffle", 32851, {"Alt+S"}, MainCommand::Shuffle},
      {"actHelp", 112, {"F1"}, MainCommand::Help},
      {"actAbout", 0, {}, MainCommand::About},
      {"actRescan", 116, {"F5"}, MainCommand::Rescan},
      {"actExportSel", 0, {}, MainCommand::ExportSelected},
      {"actCustomizeColumns", 0, {}, MainCommand::CustomizeColumns},
      {"actMeasureLoudness", 0, {}, MainCommand::MeasureLoudness},
      {"actSelectDuplicates", 0, {}, MainCommand::SelectDuplicates},
      {"actFindMissing", 0, {}, MainCommand::FindMissing},
      {"actUndo", 16474, {"Ctrl+Z"}, MainCommand::Undo},
      {"actRedo", 16473, {"Ctrl+Y"}, MainCommand::Redo},
  };
  const std::span<const MainAction> actions = MainActionList();
  // The sizes must match before the loop indexes both lists with the same i, so an added or
  // dropped action fails here and is not read past the end.
  ASSERT_EQ(actions.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Row& row = table[i];
    const MainAction& action = actions[i];
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(action.name, row.name);
    EXPECT_EQ(action.shortcut, row.stored);
    // Both the raw value and its texts are checked, so a change to the table or to the key mapping
    // fails on its own line.
    EXPECT_EQ(KeyTexts(action.shortcut), row.keys);
    EXPECT_EQ(action.command, row.command);
  }
}

// Qt runs neither action of a key that two of them claim.
TEST(MainActionListTest, NoKeyRunsTwoActions) {
  // Texts from both the shortcut and the alternate go into one set. insert's second member is
  // false for a text already seen, and the message names the key and the second action claiming
  // it.
  std::set<std::string> seen;
  for (const MainAction& action : MainActionList())
    for (StoredShortcut stored : {action.shortcut, action.alternate})
      for (const std::string& key : KeyTexts(stored))
        EXPECT_TRUE(seen.insert(key).second) << key << " again for " << action.name;
}

// Redo also runs on Ctrl+Shift+Z; no other action has a second key.
TEST(MainActionListTest, OnlyRedoHasASecondKey) {
  for (const MainAction& action : MainActionList()) {
    SCOPED_TRACE(action.name);
    // Texts are compared, not raw values, so any alternate that maps to no keys passes.
    EXPECT_EQ(KeyTexts(action.alternate),
              std::string_view(action.name) == "actRedo" ? Keys{"Ctrl+Shift+Z"} : Keys{});
  }
}

// Remove Selected gives Del up while a track name is edited and takes back the same key.
TEST(MainActionListTest, RemoveSelectedGetsBackItsOwnKey) {
  const std::span<const MainAction> actions = MainActionList();
  // The action is found by its command through the member projection, and the assert keeps the
  // dereference below off end.
  const auto removeSel = std::ranges::find(actions, MainCommand::RemoveSel, &MainAction::command);
  ASSERT_NE(removeSel, actions.end());
  EXPECT_EQ(removeSel->shortcut, kRemoveSelectedShortcut);
  // A stored value of 0 maps to no key strokes, so an action holding 0 claims no key at all.
  EXPECT_TRUE(KeyStrokesOfStored(0).empty());  // while the name is edited
}

// The captions the menu items linked to these commands show.
TEST(MainActionListTest, TheCaptionsOfTheMenuItems) {
  const std::vector<std::pair<MainCommand, const char*>> table = {
      {MainCommand::UpdateTag, "View Info & Edit ID3 Tag..."},
      {MainCommand::Export, "Export All..."},
      {MainCommand::ExportSelected, "Export Selected..."},
      {MainCommand::CustomizeColumns, "Customize Columns..."},
  };
  const std::span<const MainAction> actions = MainActionList();
  for (const auto& [command, caption] : table) {
    // The caption in the failure message shows which command has no action.
    const auto action = std::ranges::find(actions, command, &MainAction::command);
    ASSERT_NE(action, actions.end()) << caption;
    EXPECT_STREQ(action->caption, caption);
  }
}

// The captions the linked menu items show; the view actions have no item and keep their names.
TEST(MainActionListTest, ActionsCarryTheirCaptions) {
  const std::vector<std::pair<std::string, std::string>> table = {
      {"actView1", "actView1"},
      {"actView2", "actView2"},
      {"actMoveTop", "to Top"},
      {"actVolUp", "Up"},
      {"actHelp", "Help"},
      {"actAbout", "About Songloom..."},
      {"actCreateMP3Comp", "Create MP3 Compilation..."},
  };
  for (const auto& [name, caption] : table) {
    // The null check comes first, so a missing name fails without a dereference.
    const MainAction* action = FindMainAction(name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(action->caption, caption);
  }
  // An unknown name yields nullptr, not some other action.
  EXPECT_EQ(FindMainAction("actNoSuchAction"), nullptr);
}

}  // namespace
