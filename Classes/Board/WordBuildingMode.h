// WordBuildingMode: which tiles of the grid take part in its words. An
// integer shared by the board views (the practice view changes it per
// touched tile).
#pragma once

enum WordBuildingMode : int {
  kWordBuildingAllTiles = 0,      // every tile
  kWordBuildingMovableTiles = 1,  // only tiles that can be moved
  kWordBuildingFixedTiles = 2,    // only tiles that cannot be moved
};
