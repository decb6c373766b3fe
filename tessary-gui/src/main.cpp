/*
 * Runs the shell until it ends and exits with its status.
 */
#include "shell/run.h"

int main() {
    return tessary::shell::run();
}
