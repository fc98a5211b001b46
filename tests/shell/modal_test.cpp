/*
 * Opens dialogs through the modal manager and checks where they attach, which one answers and how
 * their texts are filled. The `Ask` helper opens an alert and records its answers in a list shared
 * by the whole test, so the final list shows both who answered and in what order.
 */
#include "engine/core/world.h"
#include "engine/ui/popup.h"
#include "scenes/dialogs.h"
#include "shell/modal_manager.h"
#include "shell/modal_ui.h"
#include "shell/shell_fixture.h"

namespace kastrell {
namespace {

using testing::ElementsAre;

struct ModalTest : ShellFixture {
  std::vector<std::string> answers;

  Ref<Object> Ask(const std::string& title) {
    Ref<Object> dialog = ModalManager::Instance().OpenModal(AlertModalTemplate(), title, "?");
    auto& modal = *dialog->Get<ModalUI>();
    // Capturing by copy matters, as `title` and `dialog` would dangle once `Ask` returns. The
    // popup must already be closing when its OK subscribers run.
    modal.OnModalOKClicked.Subscribe([=, this] {
      EXPECT_TRUE(dialog->Get<Popup>()->IsClosing());
      answers.push_back(title + " OK");
    });
    modal.OnModalCancelClicked.Subscribe([=, this] { answers.push_back(title + " Cancel"); });
    StepSeconds(0.3f);
    return dialog;
  }
};

TEST_F(ModalTest, NeedsATemplateAndFindsTheCanvasOfEachScene) {
  ModalManager& modals = ModalManager::Instance();
  EXPECT_FALSE(modals.OpenModal(AlertModalTemplate()));
  EXPECT_TRUE(World::Instance().Roots().empty());
  // A second visit catches a manager that holds on to the canvas of the first.
  for (int visit = 0; visit < 2; ++visit) {
    LoadScene(menu);
    EXPECT_FALSE(modals.OpenModal(Template{}));
    EXPECT_EQ(modals.OpenModal(AlertModalTemplate())->Parent(), &Find("Canvas"));
  }
}

TEST_F(ModalTest, EachDialogGivesItsOwnAnswerOnce) {
  LoadScene(menu);
  const auto first = Ask("first");
  const auto second = Ask("second");
  Click(*second->FindDescendant("OK"));
  // Comes before the closing time is stepped through, and must add no second "second OK".
  Click(*second->FindDescendant("OK"));
  StepSeconds(0.3f);
  EXPECT_FALSE(second);
  Choose("Cancel");
  EXPECT_FALSE(first);

  const auto third = Ask("third");
  // Closing without a choice raises neither event, so the list stays at two answers.
  third->Get<ModalUI>()->OnModalClose();
  StepSeconds(0.3f);
  EXPECT_FALSE(third);
  EXPECT_THAT(answers, ElementsAre("second OK", "first Cancel"));
}

TEST_F(ModalTest, AMissingHeaderIsSkippedAndLeavesOtherDialogsAlone) {
  LoadScene(menu);
  ModalManager::Instance().OpenModal(NotificationModalTemplate(), "Header", "Title", "Message");
  // Builds the usual alert, then renames its "Popup" so that the header cannot be found. "Lost" is
  // dropped, while the title and message still arrive.
  const Template bare{"Bare", [](Object& root) {
                        AlertModalTemplate().build(root);
                        root.FindChild("Popup")->name = "Other";
                      }};
  ModalManager::Instance().OpenModal(bare, "Lost", "Second", "Bold");
  EXPECT_EQ(TextOf("NotificationModal(Clone)/Popup/Title"), "Header");
  EXPECT_EQ(TextOf("Bare(Clone)/Title Text"), "Second");
  EXPECT_EQ(Find<Label>("Bare(Clone)/Message Text").style.weight, FontWeight::Bold);
}

}  // namespace
}  // namespace kastrell
