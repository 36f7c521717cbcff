package jnitest;

/** Text checks, a method that throws and a native method, for the JNI helper's tests. */
public final class Probe {
    /** "1é😀": a one-, a two- and a four-byte character in UTF-8 (the last a surrogate pair here). */
    public static final String SAMPLE = "1\u00e9\uD83D\uDE00";

    private Probe() {}

    public static String sample() { return SAMPLE; }
    public static boolean isSample(String text) { return SAMPLE.equals(text); }
    public static String echo(String text) { return text; }
    public static boolean isEmptyNotNull(String text) { return text != null && text.isEmpty(); }
    public static int codePoints(String text) { return text.codePointCount(0, text.length()); }
    public static String nothing() { return null; }
    public static int fail(String message) { throw new IllegalStateException(message); }

    /** Runs on the thread that calls it; gives back what the native returns. */
    static native String nativeReceive(String text, int number, boolean flag, float value);

    public static String callNative(String text, int number, boolean flag, float value) {
        return nativeReceive(text, number, flag, value);
    }
}
