/*
 * Plays one of five short picture stories and then starts what comes after it. openStory picks the
 * first page, each tap goes through StoryImagesBtnDown to the next page or to closeStory, and
 * followUp hands over to another controller. StoryOpEndNum says which story runs, StoryNum counts
 * the page turns, and onStory lets taps through only between fades.
 */
#include "overlays/StoryController.h"

#include "closeups/Zoom1BtnController.h"
#include "exploration/SouthBtnController.h"
#include "overlays/HelpBtnController.h"
#include "platform/Tween.h"
#include "scenes/SceneKit.h"

namespace tv {

namespace {
// Used for both the fades and the delays beside them, so taps come back just as a fade ends.
constexpr float kFadeSeconds = 0.5f;
}

void StoryController::build(GameScene& g) {
  canvas_ = g.StoryCanvas;
  // the pages' dark surround all the way out on a tall screen, and behind a page while it fades in
  GameObject& backdrop = g.StoryCanvas->addChild("StoryBackdrop");
  fitSheet(backdrop);
  backdrop.addImage().color = {0.227f, 0.165f, 0.133f, 1};

  StoryImages = &g.StoryCanvas->addChild("StoryImages");
  StoryImages->size = kGameScreen;
  StoryImages->addImage(Story_Img_Bg1);
  StoryImages->addButton([this] { StoryImagesBtnDown(); });
}

void StoryController::connect(GameScene& g) {
  StoryCanvas = g.StoryCanvas->group();
  helpBtnController = g.helpBtnController;
  southBtnController = g.southBtnController;
  zoom1BtnController = g.zoom1BtnController;
}

// Num must be 0 to 4. Another number would show the first picture, and no tap would turn or close
// it.
void StoryController::openStory(int Num) {
  StoryOpEndNum = Num;
  onStory = false;
  // Input is taken from the start, but onStory holds taps back until the fade is over.
  StoryCanvas->interactable = true;
  StoryCanvas->blocksRaycasts = true;
  StoryNum = 0;
  const char* first = Story_Img_Bg1;
  switch (Num) {
    case 0: first = Story_Img_Bg1; break;
    case 1: first = Story_Img_Bg3; break;
    case 2: first = Story_Img_Bg5; break;
    case 3: first = Story_Img_Bg6; break;
    case 4: first = Story_Img_Bg9; break;
  }
  StoryImages->image()->sprite = first;
  StoryCanvas->alpha = 1;
  canvas_->localScale = {1, 1};
  StoryCanvas->alpha = 0;
  fadeGroup(*StoryCanvas, 1, kFadeSeconds).play();
  delay(kFadeSeconds, [this] { onStory = true; });
}

void StoryController::StoryImagesBtnDown() {
  if (!onStory) return;
  Image& page = *StoryImages->image();
  // Story 3, for example, opens on Bg6; the first tap brings Bg7, the second Bg8, and the third
  // finds StoryNum at 2 and closes.
  switch (StoryOpEndNum) {
    case 0:
      if (StoryNum == 0) {
        page.sprite = Story_Img_Bg2;
        NextStory();
      } else {
        closeStory();
      }
      break;
    case 1:
      if (StoryNum == 0) {
        page.sprite = Story_Img_Bg4;
        NextStory();
      } else {
        closeStory();
      }
      break;
    case 2: closeStory(); break;
    case 3:
      if (StoryNum == 0) {
        page.sprite = Story_Img_Bg7;
        NextStory();
      } else if (StoryNum == 1) {
        page.sprite = Story_Img_Bg8;
        NextStory();
      } else {
        closeStory();
      }
      break;
    case 4:
      if (StoryNum == 0) {
        page.sprite = Story_Img_Bg10;
        NextStory();
      } else if (StoryNum == 1) {
        page.sprite = Story_Img_Bg11;
        NextStory();
      } else {
        closeStory();
      }
      break;
  }
}

void StoryController::NextStory() {
  onStory = false;
  StoryNum += 1;
  // The caller has already swapped the picture. Only the picture fades, not the canvas group, so
  // the backdrop stays visible behind it.
  StoryImages->image()->color.a = 0;
  fadeImage(*StoryImages->image(), 1, kFadeSeconds).play();
  delay(kFadeSeconds, [this] { onStory = true; });
}

void StoryController::closeStory() {
  onStory = false;
  StoryCanvas->alpha = 1;
  fadeGroup(*StoryCanvas, 0, kFadeSeconds).play();
  delay(kFadeSeconds, [this] {
    // The canvas keeps its input until the fade is over. It is released before followUp, so that
    // whatever opens next is not left under it.
    StoryCanvas->interactable = false;
    StoryCanvas->blocksRaycasts = false;
    followUp();
  });
}

void StoryController::followUp() {
  switch (StoryOpEndNum) {
    case 0: helpBtnController->openHelp(); break;
    case 1: southBtnController->SouthEat2(); break;
    case 2: southBtnController->SouthEat0(); break;
    case 3: zoom1BtnController->Ending1(); break;
    case 4: zoom1BtnController->Ending2(); break;
  }
}

}  // namespace tv
