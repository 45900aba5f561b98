#pragma once

// Files every picture the board, its gems and its effects draw into the image bank, with
// its animation cells and handle. Pictures already in the bank are left as they are.
void LoadBoardPictures();
// Looks the board's pictures up for the cells, the gems and the effects.
void AttachBoardPictures();
