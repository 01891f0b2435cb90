// Orvanel's palette scene. Frame k draws palette k: 12 x 12 cells of 20 x 20 pixels, row by row
// from the top left, cell n showing Color[(k - 1) * 144 + n]. A clock below 1 draws palette 1.
// The colour file is read before this scene (the renderer's header include), so every name in
// Orvanel.inc is declared.
#version 3.7;

// Colours pass through unchanged: the render is started with File_Gamma = 1.0, so each pixel
// holds 255 times the colour's components.
global_settings { assumed_gamma 1.0 }

#include "Orvanel.inc"

#declare PaletteSize = 144;
#declare Columns = 12;
#declare CellSize = 20;
#declare ImageSize = 245;

#declare Palette = max(1, int(clock));
#declare First = (Palette - 1) * PaletteSize;

camera {
  orthographic
  location <ImageSize / 2, ImageSize / 2, -10>
  right <ImageSize, 0, 0>
  up <0, ImageSize, 0>
  look_at <ImageSize / 2, ImageSize / 2, 0>
}

background { rgb 0.5 }

#declare N = 0;
#while (N < PaletteSize & First + N < nColors)
  #declare Left = CellSize * mod(N, Columns);
  #declare Top = ImageSize - CellSize * div(N, Columns);
  box {
    <Left, Top - CellSize, 0>, <Left + CellSize, Top, 1>
    texture { pigment { Color[First + N] } finish { ambient 0 diffuse 0 emission 1 } }
  }
  #declare N = N + 1;
#end
