package jnitest;

/**
 * Binds the natives of every class on the class path to the test program. The program links
 * the game's code and exports its JNI functions; "marlowen" is found as a statically linked
 * library of the running process (the VM looks for JNI_OnLoad_marlowen), so the natives are
 * bound under their exported names.
 */
public final class NativeLoader {
    private NativeLoader() {}

    public static void load() {
        System.loadLibrary("marlowen");
    }
}
