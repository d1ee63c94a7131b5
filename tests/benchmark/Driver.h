#pragma once

/// Stands between the app and OpenGL. The driver here paints with the CPU, which says nothing about a phone's GPU, so
/// the calls that paint do nothing. All the others are real.
namespace qm::Driver {

/// The seconds of CPU that this thread has used, less those in which the driver took in textures and vertices.
double secondsOutside();

/// Without uploads the driver keeps no pixels in the heap, where they would dwarf what the app holds.
void setUploadsTextures(bool uploads);

} // namespace qm::Driver
