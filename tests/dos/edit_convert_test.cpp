// The UTF-8 round trip of CP437 files through a host editor: the byte conversion both ways and
// whole editor runs with small editor scripts on the PATH.
#include "platform/dos/edit_convert.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "dos_fixture.h"
#include "platform/dos/commands.h"
#include "support/frame_env.h"

using dostest::DosTest;
using dostest::Errors;

namespace {

std::string ReadHost(const std::string& path) {
    return support::ReadBytes(path);
}

// The environment of one test: a locale, PATH reduced to the test directory, and a folder of
// its own for the editor's copies (a copy kept on purpose goes with the test).
class EditTest : public DosTest {
  protected:
    void SetUp() override {
        DosTest::SetUp();
        for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG", "PATH", "TMPDIR"}) {
            const char* v = std::getenv(name);
            saved.emplace_back(name, v ? v : "");
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "edittest.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        copies = pattern;
        ::setenv("LC_ALL", "C.UTF-8", 1);
        ::setenv("PATH", (root + ":/usr/bin:/bin").c_str(), 1);
        ::setenv("TMPDIR", copies.c_str(), 1);
    }
    void TearDown() override {
        for (auto& [name, value] : saved)
            if (value.empty())
                ::unsetenv(name.c_str());
            else
                ::setenv(name.c_str(), value.c_str(), 1);
        if (!copies.empty()) std::filesystem::remove_all(copies);
        DosTest::TearDown();
    }
    void Editor(const std::string& name, const std::string& body) {
        Put(name, "#!/bin/sh\n" + body + "\n");
        ::chmod(Host(name).c_str(), 0755);
    }
    // One editor run on D:\<file> as rigon does it.
    dos::EditOutcome Edit(const std::string& editor, const std::string& file, std::string* kept = nullptr) {
        dos::EditSession s = dos::BeginEdit(editor, "D:\\" + file);
        dos::RunCommand(s.command_line);
        dos::EditRefusal where;
        std::string k;
        auto outcome = dos::EndEdit(s, where, k);
        last_where = where;
        if (kept) *kept = k;
        return outcome;
    }
    std::vector<std::pair<std::string, std::string>> saved;
    std::string copies;  // TMPDIR of the test
    dos::EditRefusal last_where;
};

std::string SampleIni() {
    return ReadHost(std::string(SAMPLE_DIR) + "/RIGON.INI");
}

}  // namespace

TEST(EditConvert, EveryByteComesBackAsItself) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::string utf8 = dos::EditTextToUtf8(all);
    EXPECT_EQ(utf8.substr(0, 128), all.substr(0, 128));  // control bytes, CR LF and DEL untouched
    std::string back;
    dos::EditRefusal where;
    ASSERT_TRUE(dos::EditTextFromUtf8(utf8, back, where));
    EXPECT_EQ(back, all);
    EXPECT_EQ(dos::EditTextToUtf8("Gr\x81\xE1"
                                  "e\r\n"),
              "Grüße\r\n");
}

TEST(EditConvert, GlyphsOfControlCodesAndByteOrderMarkAreTaken) {
    std::string back;
    dos::EditRefusal where;
    ASSERT_TRUE(dos::EditTextFromUtf8("\xEF\xBB\xBF☺⌂ä\r\n", back, where));
    EXPECT_EQ(back, "\x01\x7F\x84\r\n");
}

TEST(EditConvert, CharactersOutsideTheCodePageAreRefusedWithTheirPlace) {
    struct Case {
        const char* text;
        int line, column;
        char32_t code;
    } cases[] = {
        {"ab€", 1, 3, U'€'},
        {"ok\r\nx\r\n  ✓", 3, 3, U'✓'},
        {"a\xC3", 1, 2, 0},              // cut sequence
        {"a\xC0\x80", 1, 2, 0},          // overlong NUL
        {"\xED\xA0\x80", 1, 1, 0xD800},  // surrogate
        {"\xFF", 1, 1, 0},
    };
    for (const auto& c : cases) {
        std::string back;
        dos::EditRefusal where;
        EXPECT_FALSE(dos::EditTextFromUtf8(c.text, back, where)) << c.text;
        EXPECT_EQ(where.line, c.line) << c.text;
        EXPECT_EQ(where.column, c.column) << c.text;
        EXPECT_EQ(where.code, c.code) << c.text;
    }
}

TEST(EditConvert, LocaleDecides) {
    const char* old = std::getenv("LC_ALL");
    std::string saved = old ? old : "";
    for (auto [value, utf8] : {std::pair{"de_DE.UTF-8", true}, {"en_US.utf8", true}, {"C", false}}) {
        ::setenv("LC_ALL", value, 1);
        EXPECT_EQ(dos::LocaleIsUtf8(), utf8) << value;
    }
    ::setenv("LC_ALL", saved.c_str(), 1);
}

TEST_F(EditTest, UneditedIniComesBackByteIdentical) {
    const std::string ini = SampleIni();
    ASSERT_NE(ini.find("\r\n"), std::string::npos);
    Put("RIGON.INI", ini);
    // One editor leaves the file alone, the other rewrites it with the same text.
    Editor("look", "test -f \"$1\"");
    Editor("resave", "cat \"$1\" > \"$1.x\" && mv \"$1.x\" \"$1\"");
    EXPECT_EQ(Edit("look", "RIGON.INI"), dos::EditOutcome::kUnchanged);
    EXPECT_EQ(Edit("resave", "RIGON.INI"), dos::EditOutcome::kUnchanged);
    EXPECT_EQ(Get("RIGON.INI"), ini);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(EditTest, EditorSeesUtf8AndTheEditGoesBackAsCp437) {
    const std::string ini = SampleIni();
    Put("RIGON.INI", ini);
    // The editor checks that it got UTF-8 (the sample holds a ü) and appends a line.
    ASSERT_NE(ini.find('\x81'), std::string::npos);
    Editor("append", "grep -q 'ü' \"$1\" && printf 'Neue Zeile für Ölfässer\\r\\n' >> \"$1\"");
    EXPECT_EQ(Edit("append", "RIGON.INI"), dos::EditOutcome::kSaved);
    EXPECT_EQ(Get("RIGON.INI"), ini + "Neue Zeile f\x81r \x99lf\x84sser\r\n");
}

TEST_F(EditTest, UnixLineEndsOfTheEditorBecomeCrLfAgain) {
    Put("RIGON.ASP", "eins\r\nzwei\r\n");
    Editor("unix", "sed 's/\\r$//' \"$1\" > \"$1.x\" && echo drei >> \"$1.x\" && mv \"$1.x\" \"$1\"");
    EXPECT_EQ(Edit("unix", "RIGON.ASP"), dos::EditOutcome::kSaved);
    EXPECT_EQ(Get("RIGON.ASP"), "eins\r\nzwei\r\ndrei\r\n");
}

TEST_F(EditTest, RefusedEditLeavesTheFileAndKeepsTheCopy) {
    Put("RIGON.INI", "Preis\r\n");
    Editor("euro", "printf '5 €\\r\\n' >> \"$1\"");
    std::string kept;
    EXPECT_EQ(Edit("euro", "RIGON.INI", &kept), dos::EditOutcome::kRefused);
    EXPECT_EQ(Get("RIGON.INI"), "Preis\r\n");
    EXPECT_EQ(last_where.line, 2);
    EXPECT_EQ(last_where.column, 3);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(ReadHost(kept), "Preis\r\n5 €\r\n");
    std::remove(kept.c_str());
}

TEST_F(EditTest, FileItselfWithoutUtf8LocaleOrForADosEditor) {
    Put("RIGON.INI", "x\r\n");
    Put("DOSEDIT.EXE", std::string("MZ\x90\0", 4));
    ::chmod(Host("DOSEDIT.EXE").c_str(), 0755);
    dos::EditSession dos_editor = dos::BeginEdit("DOSEDIT.EXE", "D:\\RIGON.INI");
    EXPECT_EQ(dos_editor.command_line, "DOSEDIT.EXE \"D:\\RIGON.INI\"");
    EXPECT_TRUE(dos_editor.temp_host.empty());
    Editor("vi", "true");
    ::setenv("LC_ALL", "de_DE.ISO-8859-1", 1);
    dos::EditSession latin = dos::BeginEdit("vi", "D:\\RIGON.INI");
    EXPECT_EQ(latin.command_line, "vi \"D:\\RIGON.INI\"");
    EXPECT_TRUE(latin.temp_host.empty());
}

// The editor gets the file of a folder named with a quote, redirections and separators as one
// argument, with or without the UTF-8 copy.
TEST_F(EditTest, AFolderWithCommandCharactersReachesTheEditorWhole) {
    const std::string folder = "we\"ird > x; & y";
    Mkdir(folder);
    Editor("append", "printf 'neu\\n' >>\"$1\"");
    for (const char* locale : {"C.UTF-8", "C"}) {
        ::setenv("LC_ALL", locale, 1);
        Put(folder + "/RIGON.INI", "alt\r\n");
        EXPECT_EQ(Edit("append", folder + "\\RIGON.INI"), dos::EditOutcome::kSaved) << locale;
        EXPECT_EQ(Get(folder + "/RIGON.INI").substr(0, 8), "alt\r\nneu") << locale;
        EXPECT_EQ(Names(folder), (std::vector<std::string>{"RIGON.INI"})) << locale;
        EXPECT_EQ(Names(), (std::vector<std::string>{"append", folder})) << locale;
    }
}

// The editor gets the file as one argument, a blank in the program directory's name and all,
// with the file itself (LANG=C) and with its UTF-8 copy.
TEST_F(EditTest, PathWithABlankIsOneArgumentUnderEveryLocale) {
    std::filesystem::create_directories(Host("My Catalog"));
    Put("My Catalog/RIGON.INI", "x\r\n");
    Editor("ed1", "printf '%s\\n' \"$#\" \"$@\" > \"" + Host("args.txt") + "\"");
    struct Case {
        const char* lang;
        bool copy;
    };
    for (const Case c : {Case{"C", false}, Case{"de_DE.UTF-8", true}}) {
        SCOPED_TRACE(c.lang);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_CTYPE");
        ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(Edit("ed1", "My Catalog\\RIGON.INI"),
                  c.copy ? dos::EditOutcome::kUnchanged : dos::EditOutcome::kSaved);
        const std::string args = ReadHost(Host("args.txt"));
        ASSERT_EQ(args.substr(0, 2), "1\n") << args;
        if (!c.copy) {
            EXPECT_EQ(args.substr(2), Host("My Catalog/RIGON.INI") + "\n");
        } else {
            EXPECT_EQ(args.substr(args.size() - 11), "/RIGON.INI\n");
        }
    }
}
