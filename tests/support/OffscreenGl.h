#pragma once

namespace qm {

/// An OpenGL ES 3.0 context without a window, current from its construction on. Where there is no GPU, Mesa draws in
/// software. Throws if no context can be had.
class OffscreenGl {
public:
    /// The size in pixels of what stands in for the window. Drawing into a `Bitmap` does not use it.
    explicit OffscreenGl(int width = 1, int height = 1);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    /// Destroys the context with all it holds and makes a new one current, as a phone may do at any time.
    void recreate();

private:
    void createContext();
    void destroyContext();

    void* _display = nullptr;
    void* _config = nullptr;
    void* _surface = nullptr;
    void* _context = nullptr;
};

} // namespace qm
