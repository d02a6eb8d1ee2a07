/** Loads the game as an activity would. The arguments are the host methods that must arrive, in order. */
public class BridgeTest {
    private static native boolean applicationExists();

    private static native void callHost();

    public static void main(String[] expected) {
        System.loadLibrary("larkspire");
        System.loadLibrary("bridge-probe");
        if (!applicationExists()) {
            throw new AssertionError("the start hook made no application");
        }
        callHost();
        String arrived = System.getProperty("arrived", "").trim();
        if (!arrived.equals(String.join(" ", expected))) {
            throw new AssertionError("these calls arrived: " + arrived);
        }
    }
}
