// grvk_replay DIR SCRIPT: runs the real game headless from a script.
int main() { return 2; }
