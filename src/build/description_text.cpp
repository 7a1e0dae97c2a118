#include "build/description_text.h"

#include <cstring>
#include <string_view>

#include "build/convert.h"

namespace catbuild {

namespace {

// Keeps the bytes the coder reads, piece by piece. Within a line the coder expands the leading
// tabs and then drops every byte 0..31 and 255; so the leading tabs and the byte after them stay
// as they are (that byte decides where the tabs end), and later dropped bytes go now.
class Keeper {
  public:
    explicit Keeper(std::string& text) : text_(text) { text_.clear(); }

    // False once the text is complete: the last line's end or a Ctrl-Z seen.
    bool Take(std::string_view piece) {
        for (const char ch : piece) {
            const auto c = static_cast<unsigned char>(ch);
            if (c == 0x1a) return false;  // the DOS end-of-file mark
            if (c == '\n' && after_cr_) {
                text_ += ch;
                after_cr_ = false;
                continue;
            }
            after_cr_ = false;
            if (c == '\r' || c == '\n') {
                text_ += ch;
                state_ = kLineStart;
                after_cr_ = c == '\r';
                if (++lines_ >= kMaxDescriptionLines) return false;
                continue;
            }
            if (state_ == kLineStart) {
                text_ += ch;
                if (c != '\t') state_ = kBody;
            } else if (c >= 32 && c != 255) {
                text_ += ch;
            }
        }
        return true;
    }

  private:
    enum State { kLineStart, kBody };
    std::string& text_;
    State state_ = kLineStart;
    bool after_cr_ = false;
    long lines_ = 0;
};

}  // namespace

int ReadDescriptionText(const dos::FileRef& file, std::string& text, std::string& piece, long long& length) {
    if (file.host.empty()) return -1;
    if (file.length >= 0 && static_cast<std::size_t>(file.length) <= dos::kReadPiece) {
        const int err = dos::ReadFileSilently(file, text);
        length = static_cast<long long>(text.size());
        return err;
    }
    Keeper keep(text);
    length = file.length;
    const int err = dos::ReadFileInPieces(
        file, dos::kReadPiece, piece, [&keep](std::string_view p) { return keep.Take(p); }, &length);
    if (err != 0) text.clear();
    return err;
}

std::string DescriptionTextInPieces(const std::string& bytes, std::size_t piece_size) {
    std::string text;
    Keeper keep(text);
    for (std::size_t at = 0; at < bytes.size(); at += piece_size)
        if (!keep.Take(std::string_view(bytes).substr(at, piece_size))) break;
    return text;
}

}  // namespace catbuild
