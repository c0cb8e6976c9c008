#pragma once
// The system clipboard and the keyboard: what the game copies for the player, and the text the
// player types or pastes into the game's one text field while it is open.

#include <functional>
#include <memory>
#include <string>

namespace tv {

// What a frontend gives: the window's clipboard through SDL, the page's through the browser.
class ClipboardOut {
 public:
  virtual ~ClipboardOut() = default;
  // False when the system refused.
  virtual bool copy(const std::string& text) = 0;
  virtual std::string paste() = 0;
  // A text field opened with this text, or closed: the frontend starts or stops taking typed text.
  virtual void typing(bool on, const std::string& text) = 0;
};

class Clipboard {
 public:
  void setOutput(std::unique_ptr<ClipboardOut> out) { out_ = std::move(out); }

  // Puts the text on the clipboard; without a frontend's (headless) it is kept here.
  bool copy(const std::string& text);
  std::string paste();
  // The frontend: a copy it took was refused after all (the page's clipboard answers later).
  void refuse() { ++refusals_; }
  int refusals() const { return refusals_; }

  // The game's text field: from now on typed and pasted text goes into it, and `changed` hears
  // its whole text after every change.
  void openField(const std::string& text, std::function<void(const std::string&)> changed);
  void closeField();
  bool fieldOpen() const { return static_cast<bool>(changed_); }
  const std::string& fieldText() const { return field_; }

  // The frontends: the player typed or pasted text, or the page's input box holds this text now,
  // or the last character was erased. Nothing happens while no field is open.
  void type(const std::string& text);
  void setField(const std::string& text);
  void erase();

  // More than a field ever needs: a paste of a long text is cut here.
  static constexpr size_t kFieldBytes = 200;

 private:
  std::unique_ptr<ClipboardOut> out_;
  std::string kept_;
  int refusals_ = 0;
  std::string field_;
  std::function<void(const std::string&)> changed_;
};

}  // namespace tv
