#pragma once

#include "engine/pathfinding/TileGrid.h"

#include <functional>
#include <stdexcept>

namespace qm {

/// Finds a cheapest route over the walkable tiles of a grid (A*), as many steps at a time as its caller allows.
///
/// A route moves to any of a tile's eight neighbours. A diagonal move costs 1.4 times a straight one, and may pass
/// between two tiles that are not walkable. The finder keeps its working memory from one search to the next.
class PathFinder {
public:
    enum class Status { SEARCHING, FOUND, NOT_FOUND, CANCELLED };

    /// Why a search cannot begin.
    struct Refusal : std::invalid_argument {
        /// The number that is reported along with the message.
        static constexpr int ID = 0;

        using std::invalid_argument::invalid_argument;
    };

    // The messages of a refusal.
    static constexpr const char* NO_START_TILE = "Start tile not found";
    static constexpr const char* NO_FINISH_TILE = "Finish tile not found";
    static constexpr const char* FINISH_NOT_WALKABLE = "The end tile is not a valid tile";

    /// Begins a search, in place of any earlier one. The start need not be walkable. Throws a `Refusal` when either
    /// tile lies outside the grid or the finish is not walkable. The grid must not change while the search takes steps.
    void start(const TileGrid& grid, Tile start, Tile finish);

    /// Takes up to `maxSteps` steps, each of which settles one tile. `cancelled` is asked before every one.
    Status advance(int maxSteps, const std::function<bool()>& cancelled);

    /// The route that was found, as x, y, x, y... from the start to the finish, both included.
    std::vector<int> route() const;

private:
    /// What is known of a tile. It only counts in the search whose number it bears, so nothing is cleared between two.
    struct Node {
        std::uint32_t search = 0;
        int cost = 0;
        int previous = 0;
    };

    /// A tile waiting in the heap. One that is reached again more cheaply is added again; the older entry is passed
    /// over.
    struct Candidate {
        Candidate(Tile tile, int cost, int estimate)
            : rank(static_cast<std::uint64_t>(cost + estimate) << 32 | estimate), tile(tile) {}

        int cost() const { return static_cast<int>((rank >> 32) - static_cast<std::uint32_t>(rank)); }
        bool operator>(const Candidate& other) const { return rank > other.rank; }

        /// The cost so far plus the estimate of the rest, and below it the estimate, in one number that compares
        /// without a branch. So of two equally good tiles the one nearer the finish goes first, which saves fanning
        /// out.
        std::uint64_t rank;
        Tile tile;
    };

    void reach(Tile tile, int cost, int previous);
    std::optional<Tile> takeBest();
    void expand(Tile tile);

    const TileGrid* _grid = nullptr;
    Tile _finish;
    std::uint32_t _search = 0;
    std::vector<Node> _nodes;
    std::vector<Candidate> _open;
};

} // namespace qm
