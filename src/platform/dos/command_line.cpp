// Command-line splitting for the command processor stand-in.
#include "platform/dos/command_line.h"

#include "formats/capitals.h"
#include "platform/dos/commands.h"

namespace dos {

// Splits a command line into words and redirections in one pass, with a local reader that serves
// both and handles the quotes. Quoted is the way back: a path put through it comes out of the
// parser as one unchanged word. IsNulDevice recognises the names that stand for discarded output.
CommandLine ParseCommandLine(const std::string& line) {
    CommandLine cl;
    std::size_t i = 0, n = line.size();
    auto word = [&](bool stop_at_redirect) {
        std::string w;
        bool quoted = false;
        while (i < n) {
            char c = line[i];
            if (c == '"') {
                // Inside quotes a doubled quote stands for one: no character of a quoted path
                // can end its quoting (see Quoted).
                if (quoted && i + 1 < n && line[i + 1] == '"') {
                    w += c;
                    i += 2;
                    continue;
                }
                // Quotes only switch the mode and are not copied, so they may open in the middle
                // of a word: AB" C"D is the single word AB CD.
                quoted = !quoted;
                ++i;
                continue;
            }
            if (!quoted && (c == ' ' || c == '\t')) break;
            if (!quoted && stop_at_redirect && (c == '>' || c == '<')) break;
            w += c;
            ++i;
        }
        return w;
    };
    while (i < n) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c == '>' || c == '<') {
            bool is_out = c == '>';
            ++i;
            bool app = false;
            if (is_out && i < n && line[i] == '>') {
                app = true;
                ++i;
            }
            while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
            // The target follows the same quoting rules as a word and stays out of words. When a
            // line redirects output twice, the last target and its append flag win.
            std::string target = word(true);
            if (is_out) {
                cl.out = target;
                cl.append = app;
            } else {
                cl.in = target;
            }
            continue;
        }
        cl.words.push_back(word(true));
    }
    return cl;
}

// Doubling each inner quote keeps it from ending the quoting: a"b becomes "a""b".
std::string Quoted(const std::string& dos_path) {
    std::string out = "\"";
    for (char c : dos_path) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

bool IsNulDevice(const std::string& name) {
    std::string u = formats::Upper(name);
    return u == "NUL" || u == "NUL:" || u == "\\DEV\\NUL";
}

}  // namespace dos
