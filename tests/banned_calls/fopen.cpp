// A data file opened by hand, past the data folder setting and its error messages.
#include <cstdio>

bool LevelFileExists() {
  std::FILE* file = std::fopen("data/levels.json", "r");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}
