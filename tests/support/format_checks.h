// Checks of the form of written files, shared by the suites and the fuzz targets (header only,
// so that a fuzz target needs nothing else).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace marvok::test {

// True when every character of an RTF text is 7-bit and its unescaped braces nest and balance.
inline bool RtfIsSevenBitAndBalanced(std::string_view rtf) {
    long depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const auto c = static_cast<unsigned char>(rtf[i]);
        if (c > 127) return false;
        if (c == '\\') {
            ++i; // \{ \} \\ \' and control words: the next character is never a group
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

// What is wrong with the form of a DXF text, or "" when nothing is: a sequence of CR LF lines in
// pairs, an integer group code and its value, that opens with a section and ends with EOF, and
// holds no "nan".
inline std::string DxfFormProblem(std::string_view dxf) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < dxf.size();) {
        const std::size_t end = dxf.find("\r\n", start);
        if (end == std::string_view::npos) return "text after the last CR LF";
        lines.push_back(dxf.substr(start, end - start));
        start = end + 2;
    }
    if (lines.size() < 4 || lines.size() % 2 != 0) return "not a sequence of group pairs";
    for (std::size_t k = 0; k < lines.size(); k += 2) {
        const std::string_view code = lines[k];
        if (code.empty() || code.find_first_not_of("0123456789") != std::string_view::npos)
            return "group code \"" + std::string(code) + "\" at line " + std::to_string(k);
        if (lines[k + 1].find_first_of("\r\n") != std::string_view::npos)
            return "a value holds a line break at line " + std::to_string(k + 1);
    }
    if (std::string(lines[0]) + std::string(lines[1]) != "0SECTION") return "no opening section";
    if (std::string(lines[lines.size() - 2]) + std::string(lines.back()) != "0EOF")
        return "no EOF at the end";
    if (dxf.find("nan") != std::string_view::npos) return "a number is nan";
    return {};
}

} // namespace marvok::test
