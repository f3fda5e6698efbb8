/*
 * Hands the command line to `menu1`, whose result becomes the exit code.
 */
#include "app/menu1.h"

int main(int argc, char** argv) {
  return vobrant::menu1(argc, argv);
}
