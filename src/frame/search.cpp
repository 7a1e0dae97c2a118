// Word search in the text-file reader: the search-word box, the search for the next line with a
// hit, and the hit spans the page highlights.
#include "frame/search.h"

#include <vector>

#include "formats/capitals.h"
#include "frame/boxes.h"
#include "frame/help.h"
#include "frame/keys.h"
#include "frame/messages.h"
#include "frame/reader.h"
#include "frame/state.h"
#include "frame/textfile.h"
#include "screenkit/kit.h"

namespace frame {

// Matches the reader's three search words against its lines. EnterSearchWords stores the words in
// Reader(), and SearchNext scans the lines behind the cursor with IsHit and moves the page;
// HitSpans gives the places within one line. The matching compares bytes exactly, so the text must
// come in upper-cased, as SearchNext does.
std::vector<std::pair<int, int>> HitSpans(const std::string& upper_text,
                                          const std::array<std::string, 3>& words) {
    std::vector<std::pair<int, int>> spans;
    for (const auto& word : words) {
        if (word.empty()) continue;
        // Going on at at + 1 finds overlapping hits too: "AA" in "AAA" gives (0,2) and (1,2).
        for (std::size_t at = upper_text.find(word); at != std::string::npos;
             at = upper_text.find(word, at + 1))
            spans.emplace_back(static_cast<int>(at), static_cast<int>(word.size()));
    }
    return spans;
}

bool IsHit(const std::string& upper_text, const std::array<std::string, 3>& words) {
    for (const auto& word : words)
        if (!word.empty() && upper_text.find(word) != std::string::npos) return true;
    return false;
}

void EnterSearchWords(int top, int left) {
    auto& r = Reader();
    Boxes().BoxText = Msg(12);
    OpenBox(top, left, 7, 32, 0x1F, 4);
    const WindowRect box = F().Windows[Boxes().BoxLevel];
    // Element 0 is a filler: fields count from 1, so word i stands in texts[i + 1].
    std::vector<int> rows{0}, cols{0};
    std::vector<std::string> pictures{""}, texts{""};
    for (int i = 0; i < 3; ++i) {
        rows.push_back(box.top + 3 + i);
        cols.push_back(box.left + 1);
        pictures.push_back(std::string(kSearchWordLength, 'L'));
        std::string word = r.SearchWords[i];
        word.resize(kSearchWordLength, ' ');
        texts.push_back(word);
    }
    int current = 1;
    std::string keycode;
    for (;;) {
        kit::FieldInputExitKeys(kit::key::kF1);
        InputFields(3, current, rows, cols, pictures, texts, keycode, ColourFor(0x1B, 0x07),
                    ColourFor(0x70, 0x70));
        // Any key but F1 that ends the input leads to the words being stored.
        if (keycode != kit::key::kF1) break;
        ShowHelp(Msg(42));
    }
    kit::FieldInputExitKeys("");
    CloseBox();
    for (int i = 0; i < 3; ++i) r.SearchWords[i] = TrimRight(texts[i + 1].substr(0, kSearchWordLength));
}

void SearchNext() {
    auto& r = Reader();
    if (r.SearchWords[0].empty() && r.SearchWords[1].empty() && r.SearchWords[2].empty()) {
        if (F().LastKey != kit::key::kEsc) kit::KeyPush(kit::key::kF5);
        return;
    }
    WaitBox(0, 0, Msg(3));
    int hit = 1;
    for (int line = r.CurrentLine + 1; line <= r.TotalLines; ++line)
        if (IsHit(formats::Upper(ShownText(r.Lines[line - 1], r.Mode)), r.SearchWords)) {
            hit = line;
            break;
        }
    r.CurrentLine = r.TopLine = hit;
    r.CursorRow = 2;
    CloseBox();
}

}  // namespace frame
