#pragma once

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// The string literals of the game's source, read for the names of texts that code passes to the
/// localisation. Code builds some of those names at run time, in three ways that this knows:
/// `displayName + "Tooltip"`, `"Stem" + member` (or a `BASE_..._ID` constant that holds the stem), and
/// `fmt::format("LevelName{:02}", number)`.
class CodeNames {
public:
    /// Every C++ source and header under the folders.
    static CodeNames Read(const std::vector<std::filesystem::path>& folders);

    /// Adds the literals of one source file. Comments, character literals and raw strings hold none.
    void Scan(std::string_view source);

    /// Written whole in some literal.
    bool IsLiteral(std::string_view name) const { return literals_.contains(name); }

    /// Whether code may build `name` at run time; `isNamed` tells whether a name is used elsewhere, for the
    /// part that comes before an ending.
    template <class IsNamed>
    bool MayBuild(std::string_view name, const IsNamed& isNamed) const {
        for (const std::string& ending : endings_) {
            if (name.size() > ending.size() && name.ends_with(ending) &&
                isNamed(name.substr(0, name.size() - ending.size())))
                return true;
        }
        return HasStemOf(name) || MatchesPattern(name);
    }

private:
    enum class Use { Whole, Stem, Ending };

    void Add(std::string literal, Use use);
    bool HasStemOf(std::string_view name) const;
    bool MatchesPattern(std::string_view name) const;

    std::set<std::string, std::less<>> literals_;
    std::set<std::string, std::less<>> stems_;
    std::set<std::string, std::less<>> endings_;
    std::vector<std::regex> patterns_;
};
