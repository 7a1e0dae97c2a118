// The in-process DOS commands and the helpers they share. Internal to platform/dos.
#pragma once

#include <string>
#include <vector>

namespace dos {

inline constexpr const char* kEol = "\r\n";

struct Args {
    std::vector<std::string> plain;     // words without their switches
    std::vector<std::string> switches;  // upper-case, without '/'
    bool Has(const char* s) const;
};

// " Required parameter missing" when fewer than n words were given.
bool ParameterMissing(const Args& a, std::string& out, std::size_t n = 1);
// "COPY A B/V" and "DIR/W": a '/' always starts a switch in DOS.
Args SplitArgs(const std::vector<std::string>& words, std::size_t from);
std::string AbsoluteDos(const std::string& dos_path);
// FCB rename template: '?' takes the source's character, '*' the rest of the source's part.
std::string ApplyTemplate(const std::string& tmpl, const std::string& name);
// The message a DOS command shows for an error number (leading blank).
std::string ErrorLine(int err);

struct Source {
    std::string host;
    std::string short_name;
};
// The files a source argument names: a pattern, a directory (all its files) or one file.
int Sources(const std::string& src, std::vector<Source>& out);
// Copies one file (content and date); verify reads the copy back. -1 onto itself, -2 verify.
int CopyOne(const std::string& from, const std::string& to, bool verify);
std::string JoinDos(const std::string& dir, const std::string& name);

// The commands: arguments in, output text appended, exit status returned.
int Dir(const Args& a, std::string& out);
int Copy(const Args& a, std::string& out);
int Xcopy(const Args& a, std::string& out);
int Label(const Args& a, std::string& out);
int Del(const Args& a, std::string& out);
int Ren(const Args& a, std::string& out);
int Type(const Args& a, std::string& out);
int Cd(const Args& a, std::string& out);
int Md(const Args& a, std::string& out);
int Rd(const Args& a, std::string& out);

}  // namespace dos
