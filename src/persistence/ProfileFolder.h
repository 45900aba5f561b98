#pragma once
#include <optional>
#include <string>
#include <vector>

// The players of the profiles folder: a player exists exactly when "<name>.dat" does.

// The names of the players in `folder`, sorted without regard to case or accents (the
// folder's own order is arbitrary). Files whose names could not have been made by the name prompt are
// left out. A missing folder is created first; nothing when it cannot be created or read.
std::optional<std::vector<std::string>> ListProfiles(const std::string& folder);
// Whether `names` holds `name`, ignoring case (two players "ann" and "Ann" would be two
// files but one name to the player; "Émile" and "émile" too, "Emile" is another name).
bool HasNameIgnoringCase(const std::vector<std::string>& names, const std::string& name);
