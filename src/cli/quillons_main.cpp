// The scriptable tool; its commands are still to come.
int main() {
  return 0;
}
