#pragma once
// The short notice that tells the player the game could not be saved.

namespace tv {

// Shows "could not save" over the running scene for a few seconds, then fades it out. It takes no
// taps: the game plays on beneath it.
void showSaveNotice();

}  // namespace tv
