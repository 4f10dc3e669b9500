// What the page's terminal should show on each screen, row by row (rows from 1).
import {rowOf} from './page_session.mjs';

const Prompt = ' '.repeat(14) + 'Wheelbase Reduction (in inches)(99 for help)? ';
export const AccuracyQuestion = 'Do you wish to read Accuracy Statement (Y/N)?';
export const RunAgainQuestion = 'Do you wish to run the program again (Y/N)?';
export const Signature = 'Jo Tallmer,P.I., Lic# 5930';

export function titleRows(typed) {
  return {
    5: rowOf(24, 'Motorcycle Speed Estimation'),
    6: rowOf(36, 'via'),
    7: rowOf(29, 'Wheelbase Reduction'),
    8: rowOf(32, '(Fork Crush)'),
    12: rowOf(1, Prompt + typed),
  };
}

export function helpRows() {
  return {
    5: rowOf(6, 'This program is useful to automobile accident investigators or'),
    6: rowOf(1, 'reconstructionists.  It is capable of calculating a reasonable'),
    7: rowOf(1, 'estimate of impact speed for a motorcycle that has collided with'),
    8: rowOf(1, 'an automobile or similar NON-FIXED object.'),
    9: rowOf(6, 'In short, the algorithms used come from a study in which'),
    10: rowOf(1, 'a multitude of motorcycles were collided with cars in an attempt'),
    11: rowOf(1, 'to simulate realistic crashes.  There are some limitations to the'),
    12: rowOf(1, 'accuracy (see Accuracy Statement which is offered after a calculation'),
    13: rowOf(1, 'is carried out).  Even though bikes have different weights, etc.,'),
    14: rowOf(1, 'the study found that other factors made up for such variances and'),
    15: rowOf(1, 'the algorithms can be used with some reliance.'),
    16: rowOf(6, 'To use the program, simply type in the number of inches'),
    17: rowOf(1, '(including tenths of an inch) of reduction in actual wheelbase (after'),
    18: rowOf(1, 'impact) from original wheelbase.  Such original wheelbase data can be'),
    19: rowOf(1, 'found in owner\'s manuals, etc.  After doing so, your computer will'),
    20: rowOf(1, 'calculate and display an estimate of the speed required to bend the'),
    21: rowOf(1, 'forks to the degree measured.'),
    23: rowOf(20, '-Press any key to continue-'),
  };
}

export function statementRows() {
  return {
    4: rowOf(6, 'The algorithms used within this program are based upon a study'),
    5: rowOf(1, 'conducted by A.J. Korver, et.al., entitled MOTORCYCLE COLLISION'),
    6: rowOf(1, 'EXPERIMENTS and was published as SAE Paper #700897.'),
    7: rowOf(6, 'Due to the differences between the test collisions and those in'),
    8: rowOf(1, 'actual crashes, several cautions are in order.  Should any of the'),
    9: rowOf(1, 'following conditions exist within the crash being examined, results'),
    10: rowOf(1, 'should be considered suspect and/or corrected with further analysis.'),
    12: rowOf(1, '(1) Fractures in the fork structures'),
    13: rowOf(1, '(2) Modifications of the forks'),
    14: rowOf(1, '(3) Wheelbase reduction in excess of 13 inches (Contact w/engine occurs)'),
    15: rowOf(1, '(4) Wheelbase reduction under 1 inch (too insignificant for accuracy)'),
    16: rowOf(1, '(5) Impact contact in areas other than the front of the wheel'),
    17: rowOf(1, '(6) Impacts in which the cycle continues to expend significant'),
    18: rowOf(7, 'energy after impact w/car'),
    19: rowOf(1, '(7) Impacts with non-movable barriers (will over-estimate speeds)'),
    21: rowOf(29, 'PRESS ANY KEY TO CONTINUE'),
  };
}

// The farewell box in its double lines.
export function farewellRows() {
  const box = text => rowOf(23, text);
  return {
    8: box('╔════════════════════════════════╗'),
    9: box('║     TARNVALE INQUIRY GROUP     ║'),
    10: box('║            SERVICES            ║'),
    11: box('║     **********************     ║'),
    12: box('║  Vehicle Damage Documentation  ║'),
    13: box('║     Insurance Fraud Review     ║'),
    14: box('║      Witness Interviewing      ║'),
    15: box('║   Courtroom Exhibit Drafting   ║'),
    16: box('║     *********************      ║'),
    17: box('║      Located in Corvale,       ║'),
    18: box('║    Serving the entire State    ║'),
    19: box('║         (555) 555-0142         ║'),
    20: box('╚════════════════════════════════╝'),
    21: rowOf(27, Signature),
  };
}

// Whether the rows are exactly these, every other row blank.
export function rowsAre(rows, expected) {
  return rows.every((row, index) => row === (expected[index + 1] ?? ' '.repeat(80)));
}

// The rows that differ from what is expected, for a failure's message.
export function differences(rows, expected) {
  return rows.flatMap((row, index) => {
    const wanted = expected[index + 1] ?? ' '.repeat(80);
    return row === wanted ? [] : [`row ${index + 1}: got "${row}", want "${wanted}"`];
  });
}
