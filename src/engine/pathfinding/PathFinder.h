#pragma once

#include "engine/pathfinding/TileGrid.h"

#include <array>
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

    /// A tile waiting to be settled: its estimate of the rest of the route above its index, so that of two equally
    /// good tiles the one nearer the finish goes first, which saves fanning out. One that is reached again more
    /// cheaply is added again; the older entry is passed over.
    using Candidate = std::uint64_t;

    /// Tiles wait in buckets by their cost so far plus the estimate of the rest, which finds the best without a heap.
    /// A step changes the estimate by no more than it costs, so that sum never falls below the bucket being emptied,
    /// nor rises more than two diagonal steps above it, and sixteen buckets used round and round hold all there are.
    /// Only the bucket being emptied is in order, the best last; the next one is sorted when its turn comes.
    static constexpr int BUCKETS = 16;

    void reach(Tile tile, int index, int cost, int previous);
    std::optional<int> takeBest();
    void expand(int index);

    const TileGrid* _grid = nullptr;
    Tile _finish;
    std::uint32_t _search = 0;
    std::vector<Node> _nodes;
    /// The cost plus the estimate of the tiles in the bucket being emptied.
    int _bound = 0;
    /// In all the buckets, so that the end of a search that finds nothing is seen at once.
    int _waiting = 0;
    std::array<std::vector<Candidate>, BUCKETS> _open;
};

} // namespace qm
