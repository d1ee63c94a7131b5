#pragma once

#include "base/context/Actor.h"
#include "engine/pathfinding/PathFinder.h"
#include "model/map/IMapProxy.h"
#include "model/map/PathSignals.h"

namespace qm {

/// Searches on the app's own thread, a slice at a time, so that a long route never holds up a frame.
/// The first slice runs inside the request.
class MapProxy final : public Actor, public IMapProxy {
public:
    MapProxy(EventBus& bus, CalculatePathSignal& calculatePathSignal, PathCalculatedSignal& pathCalculatedSignal);

    void setMap(int width, int height, std::span<const int> walkableTilesIndices) override;
    void calculatePath(int startX, int startY, int finishX, int finishY) override;

    /// Whether the running search has been told to stop.
    bool cancelled() const { return _cancelled; }
    /// Tells the running search to stop at its next step. With none running, takes up the waiting request.
    void stop();

private:
    struct Request {
        Tile start;
        Tile finish;
    };

    void startSearch(Request request);
    void searchSlice();

    PathCalculatedSignal& _pathCalculatedSignal;
    std::optional<TileGrid> _grid;
    std::optional<Request> _pending;
    PathFinder _finder;
    /// Active exactly while a search runs.
    Subscription _slices;
    bool _cancelled = false;
};

} // namespace qm
