package jnitest;

/**
 * Records every call it receives as "method(arg,arg)" lines and answers the values that
 * configure() set, one static method per signature the native side uses.
 */
public final class Recorder {
    private static final StringBuilder calls = new StringBuilder();
    private static boolean flagAnswer;
    private static int intAnswer;
    private static String textAnswer = "";
    private static long longAnswer;

    private Recorder() {}

    public static void configure(boolean flag, int number, String text, long big) {
        flagAnswer = flag;
        intAnswer = number;
        textAnswer = text;
        longAnswer = big;
    }

    /** The lines recorded since the last call, then forgets them. */
    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    private static void record(String method, Object... args) {
        calls.append(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) calls.append(',');
            calls.append(args[i]);
        }
        calls.append(")\n");
    }

    public static void ping() { record("ping"); }
    public static boolean ready() { record("ready"); return flagAnswer; }
    public static int count() { record("count"); return intAnswer; }
    public static String name() { record("name"); return textAnswer; }
    public static void report(String line) { record("report", line); }
    public static int intForKey(String key, int fallback) { record("intForKey", key, fallback); return intAnswer; }
    public static void setFlag(String key, boolean value) { record("setFlag", key, value); }
    public static boolean hasKey(String key) { record("hasKey", key); return flagAnswer; }
    public static void group(int first, int second) { record("group", first, second); }
    public static void milestone(int index, float value) { record("milestone", index, value); }
    public static void event(int type, String json) { record("event", type, json); }
    public static void showWithAlpha(String key, float alpha) { record("showWithAlpha", key, alpha); }
    public static void frame(int x, int y, int width, int height) { record("frame", x, y, width, height); }
    public static long longForKey(String key) { record("longForKey", key); return longAnswer; }
    public static void mail(String to, String subject, String body) { record("mail", to, subject, body); }
}
