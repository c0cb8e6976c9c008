#include "platform/Clipboard.h"

#include "platform/Engine.h"

namespace tv {

namespace {
// The text cut to at most `bytes`, never inside a UTF-8 character.
std::string cut(std::string text, size_t bytes) {
  if (text.size() <= bytes) return text;
  size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}
}  // namespace

bool Clipboard::copy(const std::string& text) {
  if (out_) return out_->copy(text);
  kept_ = text;
  return true;
}

std::string Clipboard::paste() { return out_ ? out_->paste() : kept_; }

void Clipboard::openField(const std::string& text, std::function<void(const std::string&)> changed) {
  const bool was = fieldOpen();
  field_ = cut(text, kFieldBytes);
  changed_ = std::move(changed);
  if (out_ && !was) out_->typing(true, field_);
}

void Clipboard::closeField() {
  if (!fieldOpen()) return;
  changed_ = nullptr;
  if (out_) out_->typing(false, field_);
}

void Clipboard::type(const std::string& text) { setField(field_ + text); }

void Clipboard::setField(const std::string& text) {
  if (!fieldOpen()) return;
  field_ = cut(text, kFieldBytes);
  changed_(field_);
  Engine::get().changed();
}

void Clipboard::erase() {
  if (!fieldOpen() || field_.empty()) return;
  // one byte fewer, backed off to the start of the character it falls in
  setField(cut(field_, field_.size() - 1));
}

}  // namespace tv
