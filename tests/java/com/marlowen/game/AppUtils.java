package com.marlowen.game;

/**
 * The application's native-utilities class as the app's bridge calls it: every static method
 * records its call as "method(arg,arg)" (a null text as "null") and answers fixed values.
 */
public final class AppUtils {
    private static final StringBuilder calls = new StringBuilder();

    private AppUtils() {}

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
            calls.append(args[i] == null ? "null" : "[" + args[i] + "]");
        }
        calls.append(")\n");
    }

    public static void Java_reportLog(String text) { record("Java_reportLog", text); }
    public static void Java_showEvaluateDialog() { record("Java_showEvaluateDialog"); }
    public static boolean Java_IsNetwork() { record("Java_IsNetwork"); return true; }
    public static boolean Java_isMaxVersion() { record("Java_isMaxVersion"); return true; }
    public static void Java_setRemainGroup(int a, int b) { record("Java_setRemainGroup", a, b); }
    public static void Java_sendMail(String to, String subject, String body) { record("Java_sendMail", to, subject, body); }
    public static int getDeviceMemory() { record("getDeviceMemory"); return 3072; }
}
