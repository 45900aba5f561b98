#pragma once

#include <string>
#include <vector>

#include "resources/AssetRequest.h"

// One picture of the board: a single picture, or a strip of `frames` cells.
struct TBoardPicture {
    std::string name;
    int cellW = 0, cellH = 0, frames = 0;  // frames 0: a single picture
    int mid = 0;                           // handled at its centre
    bool decoration = false;               // an effect: the board plays on without it
};

// Every picture the board draws, in the order they are loaded.
std::vector<TBoardPicture> BoardPictureList();
// How it is asked of the asset owner.
TAssetRequest BoardPictureRequest(const TBoardPicture& picture);
// Loads one of them unless the asset owner holds it already.
void LoadBoardPicture(const TBoardPicture& picture);

// Loads every picture the board, its gems and its effects draw, with its animation cells
// and handle. Pictures already held are left as they are.
void LoadBoardPictures();
