// Runs the application headless from a script.
int main() { return 0; }
