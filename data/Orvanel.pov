// Orvanel's palette scene. Frame k draws palette k: 12 x 12 cells of 20 x 20 pixels, row by row
// from the top left, cell n showing Color[(k - 1) * 144 + n]. A clock below 1 draws palette 1.
// The colour file is read before this scene (the renderer's header include), so every name in
// Orvanel.inc is declared.
#version 3.7;

// Colours pass through unchanged: the render is started with File_Gamma = 1.0, so each pixel
// holds 255 times the colour's components.
global_settings { assumed_gamma 1.0 }

// Every table starts with these entries; a colour file need not declare them all.
#ifndef (Red) #declare Red = rgb <1, 0, 0>; #end
#ifndef (Green) #declare Green = rgb <0, 1, 0>; #end
#ifndef (Blue) #declare Blue = rgb <0, 0, 1>; #end
#ifndef (Yellow) #declare Yellow = rgb <1, 1, 0>; #end
#ifndef (Cyan) #declare Cyan = rgb <0, 1, 1>; #end
#ifndef (Magenta) #declare Magenta = rgb <1, 0, 1>; #end
#ifndef (Clear) #declare Clear = rgb <1, 1, 1>; #end
#ifndef (White) #declare White = rgb <1, 1, 1>; #end
#ifndef (Black) #declare Black = rgb <0, 0, 0>; #end
#ifndef (Gray05) #declare Gray05 = rgb 0.05; #end
#ifndef (Gray10) #declare Gray10 = rgb 0.1; #end
#ifndef (Gray15) #declare Gray15 = rgb 0.15; #end
#ifndef (Gray20) #declare Gray20 = rgb 0.2; #end
#ifndef (Gray25) #declare Gray25 = rgb 0.25; #end
#ifndef (Gray30) #declare Gray30 = rgb 0.3; #end
#ifndef (Gray35) #declare Gray35 = rgb 0.35; #end
#ifndef (Gray40) #declare Gray40 = rgb 0.4; #end
#ifndef (Gray45) #declare Gray45 = rgb 0.45; #end
#ifndef (Gray50) #declare Gray50 = rgb 0.5; #end
#ifndef (Gray55) #declare Gray55 = rgb 0.55; #end
#ifndef (Gray60) #declare Gray60 = rgb 0.6; #end
#ifndef (Gray65) #declare Gray65 = rgb 0.65; #end
#ifndef (Gray70) #declare Gray70 = rgb 0.7; #end
#ifndef (Gray75) #declare Gray75 = rgb 0.75; #end
#ifndef (Gray80) #declare Gray80 = rgb 0.8; #end
#ifndef (Gray85) #declare Gray85 = rgb 0.85; #end
#ifndef (Gray90) #declare Gray90 = rgb 0.9; #end
#ifndef (Gray95) #declare Gray95 = rgb 0.95; #end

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
  // A swatch shows the colour itself: filter and transmit would let the background through.
  #declare Swatch = function { pigment { Color[First + N] } }
  #declare Shade = Swatch(0, 0, 0);
  box {
    <Left, Top - CellSize, 0>, <Left + CellSize, Top, 1>
    texture {
      pigment { rgb <Shade.red, Shade.green, Shade.blue> }
      finish { ambient 0 diffuse 0 emission 1 }
    }
  }
  #undef Swatch
  #declare N = N + 1;
#end
