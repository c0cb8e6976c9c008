/*
 * Shows the game being played as a code, and replaces that game with the one held by a typed or
 * pasted code. The typed text lives in the clipboard's input field; the labels here only mirror it
 * through the callback set in takeTyping. An entered code is read first, then either restored at
 * once or parked in pending_ until the question is answered. build must run before connect and
 * Start, since they use the canvas and the pointers set up earlier.
 */
#include "overlays/SaveCodeController.h"

#include "ads/GameGoogleMobileAds.h"
#include "platform/Clipboard.h"
#include "platform/Language.h"
#include "platform/Sound.h"
#include "scenes/SceneKit.h"
#include "state/SaveData.h"

namespace tv {

namespace {
// For the prompt shown while the field is empty; typed text takes inkColor_ instead.
constexpr Color kHintColor = rgb(150, 140, 125);
constexpr Color kRefusedColor = rgb(200, 50, 40);
constexpr Vec2 kButton{200, 72};
// How long a copy waits before looking for a late refusal.
constexpr double kCopyAnswerSeconds = 0.5;

// A function and not a constant, so tr runs at each use and not during static initialisation.
std::string notCopied() { return tr("コピーできません。\n書きうつしてください"); }

// The code in three lines of four groups, as it is read out.
std::string inLines(const std::string& code) {
  std::string out;
  for (size_t i = 0; i < code.size(); ++i) {
    // A group is 4 characters and its dash, so four groups fill 20. The dashes at indexes 19 and
    // 39 become line breaks, while the one at index 4 stays.
    const bool lineEnd = code[i] == '-' && (i + 1) % 20 == 0;
    out += lineEnd ? '\n' : code[i];
  }
  return out;
}
// What fits in the field: a grouped code and a little more; of a longer text, its end.
std::string fieldShown(const std::string& typed) {
  constexpr size_t kShown = 62;
  size_t chars = 0, from = typed.size();
  while (from > 0 && chars < kShown) {
    --from;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so only first bytes are counted and
    // the cut never splits a character. Of 70 plain letters, from stops at 8 and the last 62 are
    // shown behind the ellipsis; 62 or fewer are shown whole.
    if ((static_cast<unsigned char>(typed[from]) & 0xC0) != 0x80) ++chars;
  }
  return from == 0 ? typed : "…" + typed.substr(from);
}
}  // namespace

void SaveCodeController::build(GameScene& g) {
  canvas_ = g.SaveCodeCanvas;
  GameObject& canvas = *g.SaveCodeCanvas;
  addPanel(canvas, "CodeBg", kDimColor);
  GameObject& window = addWindow(canvas, "CodeWindow", {0, 120}, {560, 668}, "Code_Bg");
  addLabel(window, "CodeAbout", {0, 212}, {500, 60},
           tr("このコードがあれば、ほかのスマホや\nブラウザでも つづきから遊べます。"), 21);
  CodeText = &addLabel(window, "CodeText", {0, 122}, {500, 116}, "", 29);
  addSpriteButton(window, "CodeCopyBtn", {-90, 18}, {170, 64}, "Code_Btn_Copy", [this] { CodeCopyBtnDown(); });
  CodeStatus = &addLabel(window, "CodeStatus", {110, 18}, {210, 60}, "", 20);
  addLabel(window, "CodeEnterAbout", {0, -62}, {500, 40}, tr("コードを入れて つづきから遊ぶ"), 22);
  CodeField = &addSpriteButton(window, "CodeField", {0, -118}, {500, 64}, "Code_Field", [this] { CodeFieldDown(); });
  CodeFieldText = &addLabel(*CodeField, "CodeFieldText", {0, 0}, {480, 56}, "", 15);
  // Remembers the label's own colour before showField first paints the prompt over it.
  inkColor_ = CodeFieldText->text()->color;
  CodeMessage = &addLabel(window, "CodeMessage", {0, -187}, {520, 60}, "", 19);
  CodeMessage->text()->color = kRefusedColor;
  addSpriteButton(window, "CodeEnterBtn", {-120, -270}, kButton, "Code_Btn_Enter", [this] { CodeEnterBtnDown(); });
  addSpriteButton(window, "CodeCloseBtn", {120, -270}, kButton, "Code_Btn_Close", [this] { CodeCloseBtnDown(); });

  CodeConfirm = &addPanel(canvas, "CodeConfirm", kDimColor);
  GameObject& ask = addWindow(*CodeConfirm, "CodeConfirmWindow", {0, 120}, {480, 330}, "Code_Confirm_Bg");
  addLabel(ask, "CodeConfirmText", {0, 20}, {420, 110},
           tr("いまのゲームは、コードのゲームに\n置きかわります。よろしいですか？"), 22);
  addSpriteButton(ask, "CodeYesBtn", {-110, -100}, {180, 72}, "Code_Btn_Yes", [this] { CodeYesBtnDown(); });
  addSpriteButton(ask, "CodeNoBtn", {110, -100}, {180, 72}, "Code_Btn_No", [this] { CodeNoBtnDown(); });
  CodeConfirm->SetActive(false);
}

void SaveCodeController::connect(GameScene& g) {
  gameGoogleMobileAds = g.gameGoogleMobileAds;
  SaveCodeCanvas = g.SaveCodeCanvas->group();
}

void SaveCodeController::OnScreenResized() { fitCanvas(*canvas_); }

void SaveCodeController::Start() {
  OnScreenResized();
  // Input and alpha are separate settings, so hiding the page takes both, here and in
  // closeSaveCode.
  setTakesInput(*SaveCodeCanvas, false);
  SaveCodeCanvas->alpha = 0;
}

void SaveCodeController::OnApplicationPause(bool paused) {
  // interactable doubles as the sign that the page is open, so a pause elsewhere leaves the field
  // alone.
  if (paused && SaveCodeCanvas->interactable) engine().clipboard().closeField();
}

void SaveCodeController::openSaveCode() {
  setTakesInput(*SaveCodeCanvas, true);
  SaveCodeCanvas->alpha = 1;
  CodeConfirm->SetActive(false);
  // Made afresh at each opening, so it matches the progress of that moment. It can be missing, and
  // then a sentence stands in its place.
  auto code = saveCodeOf(SaveData::Instance());
  CodeText->text()->text = code ? inLines(*code) : tr("このゲームは コードにできません。");
  CodeStatus->text()->text = "";
  CodeMessage->text()->text = "";
  showField("");
  takeTyping("");
}

// The question lies over the field: typing waits until it is answered.
void SaveCodeController::takeTyping(const std::string& text) {
  // The callback holds this, so the field must be closed before the controller goes away. Any
  // typing also clears the message about the last refused code.
  engine().clipboard().openField(text, [this](const std::string& typed) {
    CodeMessage->text()->text = "";
    showField(typed);
  });
}

void SaveCodeController::closeSaveCode() {
  engine().clipboard().closeField();
  setTakesInput(*SaveCodeCanvas, false);
  SaveCodeCanvas->alpha = 0;
}

void SaveCodeController::showField(const std::string& typed) {
  Text& t = *CodeFieldText->text();
  t.text = typed.empty() ? tr("ここに入力するか 貼りつけてください") : fieldShown(typed);
  t.color = typed.empty() ? kHintColor : inkColor_;
}

void SaveCodeController::CodeCopyBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  // Taken from the record and not from the label, whose text has line breaks or may be no code at
  // all.
  auto code = saveCodeOf(SaveData::Instance());
  if (!code) return;
  Clipboard& clipboard = engine().clipboard();
  // Counted before the copy, so a refusal that comes at any time after this shows as a difference:
  // 2 now and 3 later replaces the message of success.
  const int refused = clipboard.refusals();
  if (!clipboard.copy(*code)) {
    CodeStatus->text()->text = notCopied();
    return;
  }
  CodeStatus->text()->text = tr("コピーしました");
  // a browser's clipboard says no a moment later, if it does
  delay(kCopyAnswerSeconds, [this, refused] {
    if (engine().clipboard().refusals() != refused) CodeStatus->text()->text = notCopied();
  });
}

void SaveCodeController::CodeFieldDown() {
  // Carries on with the text already there, for instance after a pause closed the field.
  if (!engine().clipboard().fieldOpen()) takeTyping(engine().clipboard().fieldText());
}

void SaveCodeController::CodeEnterBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  // Reads the field and not its label, which may hold the prompt or a shortened text.
  SaveCodeReading reading = readSaveCode(engine().clipboard().fieldText());
  if (reading.error != SaveCodeError::None) {
    CodeMessage->text()->text = saveCodeMessage(reading);
    return;
  }
  // With no progress to lose, the question is skipped.
  if (!hasCodeProgress(SaveData::Instance())) {
    restore(reading);
    return;
  }
  pending_ = std::move(reading);
  engine().clipboard().closeField();
  CodeConfirm->SetActive(true);
}

void SaveCodeController::CodeCloseBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  closeSaveCode();
}

void SaveCodeController::CodeYesBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  restore(pending_);
}

void SaveCodeController::CodeNoBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  pending_ = {};
  CodeConfirm->SetActive(false);
  // Relies on fieldText keeping its text after closeField, so the player can correct the code.
  takeTyping(engine().clipboard().fieldText());
}

void SaveCodeController::restore(const SaveCodeReading& reading) {
  SaveData& s = SaveData::Instance();
  applySaveCode(reading, s);
  s.Save();
  // Closes the field too, so no typing reaches this page while the scene is being replaced.
  closeSaveCode();
  sound().StopBGM();
  gameGoogleMobileAds->destroyAds();
  engine().loadScene("03_GameScene");
}

}  // namespace tv
