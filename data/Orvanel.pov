// Orvanel's palette scene. Frame k draws palette k: 12 x 12 cells of 20 x 20 pixels, row by row
// from the top left, cell n showing Color[(k - 1) * 144 + n]. A clock below 1 draws palette 1.
// The program's header is read before this scene (the renderer's header include): it reads the
// colour file and declares every name in Orvanel.inc.
#version 3.7;

// Colours pass through unchanged: the render is started with File_Gamma = 1.0, so each pixel
// holds 255 times the colour's components. In the program's 3.7 look it is started with
// File_Gamma = sRGB instead, and each pixel is what a 3.7 scene shows for the colour.
global_settings { assumed_gamma 1.0 }

#include "Orvanel.inc"

// A colour file may declare any name, so every name of the scene's own is a parameter or a
// local of this macro, where no declaration outside can reach it. The macro's own name goes
// first, whatever the colour file made of it: the colours are in Color by now.
#ifdef (Orvanel_DrawPalette) #undef Orvanel_DrawPalette #end
#macro Orvanel_DrawPalette(Page)
  #local PaletteSize = 144;
  #local Columns = 12;
  #local CellSize = 20;
  #local ImageSize = 245;
  #local First = (Page - 1) * PaletteSize;

  camera {
    orthographic
    location <ImageSize / 2, ImageSize / 2, -10>
    right <ImageSize, 0, 0>
    up <0, ImageSize, 0>
    look_at <ImageSize / 2, ImageSize / 2, 0>
  }

  background { rgb 0.5 }

  #local N = 0;
  #while (N < PaletteSize & First + N < nColors)
    #local Left = CellSize * mod(N, Columns);
    #local Top = ImageSize - CellSize * div(N, Columns);
    #local Swatch = function { pigment { Color[First + N] } }
    #local Shade = Swatch(0, 0, 0);
    // Without the header's checker a swatch shows the colour itself, filter and transmit left out.
    #local SeeThrough = false;
    #ifdef (Orvanel_Checker)
      #local SeeThrough = (Shade.filter != 0 | Shade.transmit != 0);
    #end
    box {
      <Left, Top - CellSize, 0>, <Left + CellSize, Top, 1>
      #if (SeeThrough)
        // The colour as a layer over the checker, whose top-left square is light: the renderer
        // lets the checker through as it would an object behind.
        texture {
          pigment {
            checker rgb Orvanel_Checker.v, rgb Orvanel_Checker.u
            scale CellSize / 2
            translate <Left, Top, 0>
          }
          finish { ambient 0 diffuse 0 emission 1 }
        }
        texture {
          pigment { rgbft <Shade.red, Shade.green, Shade.blue, Shade.filter, Shade.transmit> }
          finish { ambient 0 diffuse 0 emission 1 }
        }
      #else
        texture {
          pigment { rgb <Shade.red, Shade.green, Shade.blue> }
          finish { ambient 0 diffuse 0 emission 1 }
        }
      #end
    }
    #undef Swatch
    #local N = N + 1;
  #end
#end

Orvanel_DrawPalette(max(1, int(clock)))
