#pragma once
// A contact sheet: screenshots in rows, each under its caption, written as one PNG with
// Cairo. The run command's tour puts every scene of the game on one sheet with it.
#include <string>
#include <vector>

namespace sheet
{
struct Shot
{
    std::string caption;
    std::string path; // a PNG file
};

// How many shots stand in a row, and the caption strip over each.
const int COLUMNS = 4;
const int CAPTION_H = 24;
const int MARGIN = 8;

// Writes the shots in reading order into out, each in a cell as large as the largest
// shot. False, with error naming the file, when a shot cannot be read or the sheet
// cannot be written.
bool WriteContactSheet(const std::string& out, const std::vector<Shot>& shots, std::string& error);
} // namespace sheet
