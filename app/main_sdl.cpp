// Entry of the interactive program.
int main() { return 0; }
