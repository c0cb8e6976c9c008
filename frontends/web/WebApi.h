#pragma once
// The game as the browser page sees it: a handful of C functions called from JavaScript.
// Positions are pixels of the page's canvas ("the view"), origin top left, y down. Texts
// handed back stay valid until the next call that hands back text.

extern "C" {

// Starts the game afresh. `options` is a JSON object, every key optional:
//   "screen": [w, h]   the view in pixels (default 1080 x 1920)
//   "assets": folder   where sprites, sounds and settings.json are (default "assets")
//   "soundExt": ".mp3" the form the sounds are shipped in (default ".wav")
//   "data": folder     the save file's folder (default: the frontend's data folder)
//   "scene": name      the first scene (default the splash scene)
//   "seed": n          the random seed (default from the clock)
//   "devBuild": bool   hotspots tinted
//   "trace": bool      every trace line comes out with the events, not only warnings and errors
void tv_web_start(const char* options);

// Lets the game's clock run to `seconds` since the start; returns 1 when the picture changed
// since it was last fetched.
int tv_web_advance(double seconds);
// When the page should call again: 0 for the next animation frame (a tween runs), a time on
// the game's clock for the next delayed call, or -1 when only input can change anything.
double tv_web_wake();

// The canvas has a new size; later scenes fit their camera to it.
void tv_web_resize(int width, int height);
// A touch or click at a pixel of the view; returns 1 when something took it.
int tv_web_tap(double x, double y);
// The browser's back: presses the game's own way back where the screen has one; returns 1 when
// it did (at a wall or the title nothing happens and it returns 0).
int tv_web_back();
// The page's input box over the game's text field holds this text now (typed, pasted or erased).
void tv_web_set_field(const char* text);
// The browser's clipboard refused the last ["copy"].
void tv_web_copy_refused();
// How many of the game's steps the save record has done.
int tv_web_steps();
// The page went to the background (1) or came back (0). Coming back resumes only a pause that
// going to the background made.
void tv_web_set_paused(int paused);

// What to draw now, back to front, as JSON:
//   {"w":W,"h":H,"scale":pixels per world unit,"clip":[x,y,w,h],"draw":[item...]} with items
//   ["image", x,y,w,h, sprite, r,g,b,a]   a sprite tinted by r,g,b (0..1), alpha a
//   ["rect",  x,y,w,h, r,g,b,a]           a filled rectangle
//   ["text",  x,y,w,h, text, px, align, r,g,b,a]   align "left" / "center" / "right"
// Everything is drawn inside clip (the game screen; the neighbouring walls stay unseen).
const char* tv_web_frame();

// What the game asked of the outside world since the last call, as a JSON array of
//   ["se", file, path, volume, pitch, loop]   ["se-fade", path, seconds]
//   ["bgm", file, volume, loop]   ["bgm-stop"]   ["volumes", music, effects]
//   ["url", url]   ["vibrate"]   ["trace", line]   ["scene", name] (a scene started)
//   ["copy", text] (to the clipboard)   ["typing", on, text] (a text field opened or closed)
//   ["saved"] (the save was written)
// File names are relative to the page.
const char* tv_web_events();

// The page could not load a sprite's picture: warned about once.
void tv_web_missing_sprite(const char* name);

// The first active object so named: {"x","y","w","h"} (centre and size in view pixels), or null.
const char* tv_web_find(const char* name);
// The whole state as the headless driver's dump prints it.
const char* tv_web_dump();
}
