/*
 * Runs the title screen's taps once buildTitleScene has filled the canvas and object pointers.
 * Start picks the button pictures from the save record, makes the prompts transparent and lifts
 * the white cover. After that each tap opens a link held in the settings, shows or hides a prompt,
 * or loads a scene. A prompt's state has two halves, its alpha and whether it takes input, and the
 * two have to change together.
 */
#include "scenes/TitleBtnController.h"

#include "platform/Device.h"
#include "platform/Language.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/Storage.h"
#include "platform/Tween.h"
#include "scenes/SceneKit.h"
#include "state/SaveData.h"

namespace tv {

namespace {

constexpr float kPromptFade = 0.18f;

// The settings are read at the tap, so a link is changed there under its key and not in this code.
void openSetting(const char* key) { device().OpenURL(engine().settings().get(key)); }

void show(CanvasGroup* g) {
  // Alpha alone is not enough: a transparent group that still took input would swallow the taps
  // meant for the title.
  g->alpha = 1;
  setTakesInput(*g, true);
}

void hide(CanvasGroup* g) {
  g->alpha = 0;
  setTakesInput(*g, false);
}

}  // namespace

void TitleBtnController::Start() {
  const SaveData& s = SaveData::Instance();
  if (!s.Tutorial) Btn_New->image()->sprite = Title_Btn_Load;
  Btn_Apps->image()->sprite = Title_Btn_Apps_A;
  // Only the alpha is cleared here; buildTitleScene has already turned the input of these five
  // off.
  for (CanvasGroup* g : {CanvasDL, CanvasReset, CanvasCredit, CanvasLoading1, CanvasATT}) g->alpha = 0;
  fadeGroup(*CanvasWhiteTitle, 0, 1).play();
  // The wait is as long as the fade above, so the title's buttons come alive just as the white is
  // gone.
  delay(1, [this] {
    setTakesInput(*CanvasWhiteTitle, false);
    SaveData& save = SaveData::Instance();
    // the other apps are advertised once, on the first visit after the first-run help
    if (!save.Tutorial && save.DL) {
      // Cleared and saved before the prompt shows, so quitting while it is open does not bring it
      // back on the next visit.
      save.DL = false;
      save.Save();
      fadeInPrompt(*CanvasDL, kPromptFade);
    }
  });
}

void TitleBtnController::NewGameBtnDown() {
  Title_ImgNowLoading->image()->sprite = Title_Loading;
  sound().PlaySE("SE/SE_Title_Start");
  sound().FadeOutSE("SE/SE_Title_Start", 2);
  // the loading screen takes every tap at once, so the start cannot be pressed twice
  setTakesInput(*CanvasLoading1, true);
  // Fade and delay both last 1, so the game scene is asked for once the loading picture is opaque.
  fadeGroup(*CanvasLoading1, 1, 1).play();
  delay(1, [] { engine().loadScene("03_GameScene"); });
}

void TitleBtnController::LINEBtnDown() { openSetting("link_line_add_friend"); }

void TitleBtnController::AppsBtnDown() { openSetting("link_store_developer"); }

void TitleBtnController::ResetBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  show(CanvasReset);
}

void TitleBtnController::ResetBtnNoDown() {
  sound().PlaySE("SE/SE_Common_Select");
  hide(CanvasReset);
}

void TitleBtnController::ResetBtnYesDown() {
  hide(CanvasReset);
  SaveData& s = SaveData::Instance();
  // Delete writes the defaults into the very object s refers to, so both answers have to be read
  // before it.
  const bool clear = s.Clear;
  const bool att = s.ATT;
  s.Delete();
  // finishing the game and the tracking answer belong to the installation, not to the play
  if (clear) s.Clear = true;
  if (att) s.ATT = true;
  Btn_New->image()->sprite = Title_Btn_New;
  // Instance applies the stored volumes only when it first loads the record, so a reset has to set
  // them itself.
  sound().SetBaseVolumeBGM(1);
  sound().SetBaseVolumeSE(1);
  // Delete changes only the record and the cached text; the file is replaced here, with the
  // restored answers in it.
  s.Save();
  sound().PlaySE("SE/SE_Common_Select");
}

void TitleBtnController::CreditBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  show(CanvasCredit);
}

void TitleBtnController::Credit1BtnDown() { openSetting("link_credit1"); }
void TitleBtnController::Credit2BtnDown() { openSetting("link_credit2"); }
void TitleBtnController::Credit3BtnDown() { openSetting("link_credit3"); }
void TitleBtnController::Credit4BtnDown() { openSetting("link_credit4"); }
void TitleBtnController::Credit5BtnDown() { openSetting("link_credit5"); }
void TitleBtnController::Credit6BtnDown() { openSetting("link_credit6"); }
void TitleBtnController::Credit7BtnDown() { openSetting("link_credit7"); }

void TitleBtnController::CreditCloseBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  hide(CanvasCredit);
}

void TitleBtnController::PpBtnDown() { openSetting("link_privacy_policy"); }

void TitleBtnController::DLBtn1Down() {
  openSetting("link_store_developer");
  closeDL();
}

void TitleBtnController::DLBtn2Down() { closeDL(); }

void TitleBtnController::closeDL() {
  // Input goes first, so a second tap during the fade cannot press the prompt's buttons again.
  setTakesInput(*CanvasDL, false);
  fadeGroup(*CanvasDL, 0, kPromptFade).play();
}

void TitleBtnController::ATTBtnDown() {
  // The flag is never cleared, so the button works once for each controller; a rebuilt title
  // starts with a new one.
  if (_onATTBtn) return;
  _onATTBtn = true;
  AttObjC->SetActive(true);
  hide(CanvasATT);
}

void TitleBtnController::LangBtnDown() {
  sound().PlaySE("SE/SE_Common_Select");
  Language& language = engine().language();
  // The pick has to come before the load, because buildTitleScene looks its texts up with tr while
  // it builds.
  language.choose(language.english() ? Lang::Japanese : Lang::English, engine().storage());
  // every text and picture of the title is made again in the new language
  engine().loadScene("02_TitleScene");
}

}  // namespace tv
