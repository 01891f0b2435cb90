#pragma once

#include <string>

namespace orvanel {

// Empties the render folder inside the program folder, creating it when missing; false when it
// cannot be had.
[[nodiscard]] bool PrepareRenderFolder(const std::string& programFolder);
// True when the file is a regular file that holds a whole BMP: as long as its header says.
[[nodiscard]] bool BitmapFileComplete(const std::string& path);
// Whether the render folder holds the bitmap in full: as long as its header says.
[[nodiscard]] bool RenderedBitmapComplete(const std::string& programFolder,
                                          const std::string& name);
// Moves a bitmap the renderer completed from the render folder over the program folder's file of
// that name in one step; false when there is none or it cannot be moved.
[[nodiscard]] bool InstallRenderedBitmap(const std::string& programFolder, const std::string& name);

} // namespace orvanel
