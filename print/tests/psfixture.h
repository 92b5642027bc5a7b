#pragma once

// What the printing tests share: documents written into memory, the real PostScript interpreter
// (Ghostscript) and readers of encapsulated files (epstool) run on them, and images compared
// within a pixel.

#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace pim::pstest {

// What the function writes into a stream, as text.
inline std::string written(const std::function<void(std::FILE *)> &write)
{
    char *text = nullptr;
    std::size_t length = 0;
    std::FILE *out = open_memstream(&text, &length);
    write(out);
    std::fclose(out);
    std::string result(text, length);
    std::free(text);
    return result;
}

inline void writeFile(const std::string &path, const std::string &text)
{
    std::FILE *out = std::fopen(path.c_str(), "w");
    ASSERT_NE(out, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
}

// The command's standard output and error together, and its exit status.
inline int run(const std::string &command, std::string *output = nullptr)
{
    std::FILE *pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    std::string text;
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) != 0;) text.append(buffer, read);
    if (output) *output = text;
    return pclose(pipe);
}

// A document rendered at 72 dpi without antialiasing on a sheet of the size in points, one PNG
// per page (%d in the name), or the EPS cropped to its box.
inline std::string ghostscript(const std::string &input, const std::string &png, int width, int height,
                               bool crop = false)
{
    std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -r72 -dTextAlphaBits=1 "
                          "-dGraphicsAlphaBits=1 ";
    if (crop) {
        command += "-dEPSCrop ";
    } else {
        command += "-dFIXEDMEDIA -dDEVICEWIDTHPOINTS=" + std::to_string(width) +
                   " -dDEVICEHEIGHTPOINTS=" + std::to_string(height) + " ";
    }
    std::string output;
    const int status = run(command + "-sOutputFile=" + png + " " + input, &output);
    EXPECT_EQ(status, 0) << output;
    return output;
}

// The box of all ink the interpreter lays down for a document, in points, on a sheet large
// enough that ink outside the document's own sheet counts too (as epstool measures it);
// left > right when there is none.
struct Ink {
    double left = 1, bottom = 1, right = 0, top = 0;
};
inline Ink inkOf(const std::string &input)
{
    std::string output;
    const int status = run("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox -c '<</PageSize [9400 9400] /PageOffset "
                           "[3000 3000]>> setpagedevice' -f " +
                               input,
                           &output);
    EXPECT_EQ(status, 0) << output;
    Ink ink;
    const std::size_t at = output.find("%%HiResBoundingBox:");
    if (at == std::string::npos || std::sscanf(output.c_str() + at, "%%%%HiResBoundingBox: %lf %lf %lf %lf", &ink.left,
                                               &ink.bottom, &ink.right, &ink.top) != 4)
        return Ink{};
    if (ink.left == 0 && ink.bottom == 0 && ink.right == 0 && ink.top == 0) return Ink{};
    for (double *edge : {&ink.left, &ink.bottom, &ink.right, &ink.top}) *edge -= 3000;
    return ink;
}

// The document's last "%%BoundingBox:" with numbers, as an Ink.
inline Ink boxOf(const std::string &document)
{
    Ink box;
    for (std::size_t at = document.rfind("%%BoundingBox: "); at != std::string::npos;
         at = at == 0 ? std::string::npos : document.rfind("%%BoundingBox: ", at - 1)) {
        if (std::sscanf(document.c_str() + at, "%%%%BoundingBox: %lf %lf %lf %lf", &box.left, &box.bottom, &box.right,
                        &box.top) == 4)
            return box;
    }
    return Ink{};
}

inline bool dark(const QImage &image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128;
}

// Pixels dark in one image with no dark pixel within reach in the other, outside the areas
// skipped (text, whose glyphs differ between the screen's and the printer's fonts). The first
// few are listed in where.
inline int strayPixels(const QImage &from, const QImage &to, const std::function<bool(int, int)> &skip = {},
                       std::string *where = nullptr, int reach = 1)
{
    int stray = 0;
    for (int y = 0; y < from.height(); ++y) {
        for (int x = 0; x < from.width(); ++x) {
            if (!dark(from, x, y) || (skip && skip(x, y))) continue;
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy) {
                for (int dx = -reach; dx <= reach && !near; ++dx) near = dark(to, x + dx, y + dy);
            }
            if (near) continue;
            if (where && ++stray <= 20) *where += " " + std::to_string(x) + "," + std::to_string(y);
            if (!where) ++stray;
        }
    }
    return stray;
}

}  // namespace pim::pstest
