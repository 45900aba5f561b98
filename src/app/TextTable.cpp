#include "app/TextTable.h"

#include "persistence/GameText.h"
#include "resources/ShippedFiles.h"

std::shared_ptr<const TGameText> TTextTable::Current() {
    // Where the table would be read from names the language and the data folder both.
    const std::string source = shipped::GameTextPath();
    if (!read_ || source != source_) {
        table_ = shipped::LoadGameText();
        source_ = source;
        read_ = true;
    }
    return table_;
}
