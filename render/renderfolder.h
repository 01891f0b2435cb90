#pragma once

#include <string>

namespace orvanel {

// Empties the render folder inside the program folder, creating it when missing; false when it
// cannot be had.
[[nodiscard]] bool PrepareRenderFolder(const std::string& programFolder);
// Whether the render folder holds the bitmap in full: as long as its header says.
[[nodiscard]] bool RenderedBitmapComplete(const std::string& programFolder,
                                          const std::string& name);
// Whether the bitmap at path is whole: as long as its header says.
[[nodiscard]] bool BitmapComplete(const std::string& path);
// Moves a bitmap the renderer completed from the render folder over the program folder's file of
// that name in one step; false when there is none or it cannot be moved.
[[nodiscard]] bool InstallRenderedBitmap(const std::string& programFolder, const std::string& name);

} // namespace orvanel
