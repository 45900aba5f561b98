#pragma once

#include <string>
#include <vector>

// One picture of the board: a single picture, or a strip of `frames` cells.
struct TBoardPicture {
    std::string name;
    int cellW = 0, cellH = 0, frames = 0;  // frames 0: a single picture
    int mid = 0;                           // handled at its centre
};

// Every picture the board draws, in the order they are loaded.
std::vector<TBoardPicture> BoardPictureList();
// Files one of them in the image bank unless it is there already.
void LoadBoardPicture(const TBoardPicture& picture);

// Files every picture the board, its gems and its effects draw into the image bank, with
// its animation cells and handle. Pictures already in the bank are left as they are.
void LoadBoardPictures();
// Looks the board's pictures up for the cells, the gems and the effects.
void AttachBoardPictures();
